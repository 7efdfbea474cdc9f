<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unable to Find Readme Document,<byte value="xd"/><byte value="xd"/>%1please reinstall software</source>
        <translation>Das Readme-Dokument wurde nicht gefunden,<byte value="xd"/><byte value="xd"/>%1bitte installieren Sie das Programm neu</translation>
    </message>
</context>
<context>
    <name>CodeTemplates</name>
    <message>
        <source>function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>anonymous function</source>
        <translation>anonyme Funktion</translation>
    </message>
    <message>
        <source>arrow function</source>
        <translation>Pfeilfunktion</translation>
    </message>
    <message>
        <source>if statement</source>
        <translation>if-Anweisung</translation>
    </message>
    <message>
        <source>if else</source>
        <translation>if-else-Anweisung</translation>
    </message>
    <message>
        <source>for loop</source>
        <translation>for-Schleife</translation>
    </message>
    <message>
        <source>for in loop</source>
        <translation>for-in-Schleife</translation>
    </message>
    <message>
        <source>for of loop</source>
        <translation>for-of-Schleife</translation>
    </message>
    <message>
        <source>while loop</source>
        <translation>while-Schleife</translation>
    </message>
    <message>
        <source>do while loop</source>
        <translation>do-while-Schleife</translation>
    </message>
    <message>
        <source>switch statement</source>
        <translation>switch-Anweisung</translation>
    </message>
    <message>
        <source>try catch</source>
        <translation>try-catch-Block</translation>
    </message>
    <message>
        <source>try finally</source>
        <translation>try-finally-Block</translation>
    </message>
    <message>
        <source>class declaration</source>
        <translation>Klassendeklaration</translation>
    </message>
    <message>
        <source>fetch a resource</source>
        <translation>Ressource abrufen</translation>
    </message>
    <message>
        <source>script element</source>
        <translation>script-Element</translation>
    </message>
    <message>
        <source>return statement</source>
        <translation>return-Anweisung</translation>
    </message>
    <message>
        <source>main method</source>
        <translation>main-Methode</translation>
    </message>
    <message>
        <source>interface declaration</source>
        <translation>Schnittstellendeklaration</translation>
    </message>
    <message>
        <source>for each loop</source>
        <translation>for-each-Schleife</translation>
    </message>
    <message>
        <source>print a line</source>
        <translation>Zeile ausgeben</translation>
    </message>
    <message>
        <source>getter</source>
        <translation>Getter</translation>
    </message>
    <message>
        <source>setter</source>
        <translation>Setter</translation>
    </message>
    <message>
        <source>applet class</source>
        <translation>Applet-Klasse</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>media query</source>
        <translation>Media Query</translation>
    </message>
    <message>
        <source>import a style sheet</source>
        <translation>Stylesheet importieren</translation>
    </message>
    <message>
        <source>font face</source>
        <translation>Webschrift (@font-face)</translation>
    </message>
    <message>
        <source>keyframes</source>
        <translation>Keyframes</translation>
    </message>
    <message>
        <source>flex container</source>
        <translation>Flex-Container</translation>
    </message>
    <message>
        <source>grid container</source>
        <translation>Grid-Container</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Außenabstand</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>font family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>Schriftgröße</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>st</source>
        <translation>.</translation>
    </message>
    <message>
        <source>nd</source>
        <translation>.</translation>
    </message>
    <message>
        <source>rd</source>
        <translation>.</translation>
    </message>
    <message>
        <source>th</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Colour Representation of your Color</source>
        <translation>Darstellung Ihrer Farbe</translation>
    </message>
    <message>
        <source>Colors Palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Slide to Adjust the amount of Red in the Color</source>
        <translation>Schieben, um den Rotanteil der Farbe einzustellen</translation>
    </message>
    <message>
        <source>Value of the amount of Red</source>
        <translation>Wert des Rotanteils</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Slide to Adjust the amount of Green in the Color</source>
        <translation>Schieben, um den Grünanteil der Farbe einzustellen</translation>
    </message>
    <message>
        <source>Value of the amount of Green</source>
        <translation>Wert des Grünanteils</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Slide to Adjust the amount of Blue in the Color</source>
        <translation>Schieben, um den Blauanteil der Farbe einzustellen</translation>
    </message>
    <message>
        <source>Value of the amount of Blue</source>
        <translation>Wert des Blauanteils</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1 Wert</translation>
    </message>
    <message>
        <source>Visual Representation of your Colour</source>
        <translation>Vorschau Ihrer Farbe</translation>
    </message>
    <message>
        <source>This is the Hexidecimal equivalent to your Color above</source>
        <translation>Der Hexadezimalwert Ihrer Farbe oben</translation>
    </message>
    <message>
        <source>Visual Reference:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>HTML Color Code:</source>
        <translation>HTML-Farbcode:</translation>
    </message>
    <message>
        <source>Colour sample</source>
        <translation>Farbmuster</translation>
    </message>
    <message>
        <source>Love my 
Colors!!</source>
        <translation>Liebe meine
Farben!!</translation>
    </message>
    <message>
        <source>Input a Name here for your Color</source>
        <translation>Geben Sie hier einen Namen für Ihre Farbe ein</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Hit Button to Assign the Color Above to this Number</source>
        <translation>Klicken, um die Farbe oben dieser Nummer zuzuweisen</translation>
    </message>
    <message>
        <source>Colour %1 name</source>
        <translation>Name der Farbe %1</translation>
    </message>
    <message>
        <source>Assign colour %1</source>
        <translation>Farbe %1 zuweisen</translation>
    </message>
    <message>
        <source>Note: To use this palette simply make a color using the above sliders then hit an assign button to assign the color to a position, Then enter a name for your color, then use the colors menu to add the hex code into your document.</source>
        <translation>Hinweis: Mischen Sie mit den Schiebereglern oben eine Farbe, weisen Sie sie mit einer Schaltfläche „Zuweisen“ einem Platz zu und geben Sie ihr einen Namen. Über das Farbmenü fügen Sie dann den Hexadezimalcode in Ihr Dokument ein.</translation>
    </message>
    <message>
        <source>Copy Color Code to Clipboard</source>
        <translation>Farbcode in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You must enter a name for the %1%2 color</source>
        <translation>Sie müssen einen Namen für die %1%2 Farbe eingeben</translation>
    </message>
    <message>
        <source>Name your color here</source>
        <translation>Name Ihrer Farbe</translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>Custom Text</source>
        <translation>Eigener Text</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Save &amp; Close</source>
        <translation>Speichern &amp; schließen</translation>
    </message>
    <message>
        <source>Unable to Open the File - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Datei kann nicht geöffnet werden - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>A Custom Text Does Not Yet Exist - Use This Window to Create One</source>
        <translation>Es gibt noch keinen eigenen Text - erstellen Sie ihn in diesem Fenster</translation>
    </message>
    <message>
        <source>%1 - This File is read only and can not be saved!!</source>
        <translation>%1 - Diese Datei ist schreibgeschützt und kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Unable to Save the File - %1!!</source>
        <translation>Die Datei kann nicht gespeichert werden - %1!</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Colour</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Do you wish to save this file first? - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Möchten Sie diese Datei zuerst speichern? - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All Types (*.htm; *.html; *.txt; *.htx; *.asp; *.ins; *.ini; *.java; *.js; *.pas; *.rtf)</source>
        <translation>Alle Typen (*.htm; *.html; *.txt; *.htx; *.asp; *.ins; *.ini; *.java; *.js; *.pas; *.rtf)</translation>
    </message>
    <message>
        <source>Htm Document (*.htm)</source>
        <translation>HTM-Dokument (*.htm)</translation>
    </message>
    <message>
        <source>Html Document (*.html)</source>
        <translation>HTML-Dokument (*.html)</translation>
    </message>
    <message>
        <source>Text Document (*.txt)</source>
        <translation>Textdokument (*.txt)</translation>
    </message>
    <message>
        <source>HyperText Document (*.htx)</source>
        <translation>Hypertext-Dokument (*.htx)</translation>
    </message>
    <message>
        <source>Active Server Page (*.asp)</source>
        <translation>Active Server Page (*.asp)</translation>
    </message>
    <message>
        <source>Internet Connection Document (*.ins)</source>
        <translation>Internetverbindungsdokument (*.ins)</translation>
    </message>
    <message>
        <source>INI File (*.ini)</source>
        <translation>INI-Datei (*.ini)</translation>
    </message>
    <message>
        <source>Uncompiled Java Source (*.java)</source>
        <translation>Unkompilierter Java-Quelltext (*.java)</translation>
    </message>
    <message>
        <source>JavaScript File (*.js)</source>
        <translation>JavaScript-Datei (*.js)</translation>
    </message>
    <message>
        <source>Pascal Files (*.pas, *.dfm, *.dpr)</source>
        <translation>Pascal-Dateien (*.pas, *.dfm, *.dpr)</translation>
    </message>
    <message>
        <source>Rich Text Files (*.rtf)</source>
        <translation>Rich-Text-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Htm Document</source>
        <translation>HTM-Dokument</translation>
    </message>
    <message>
        <source>Html Document</source>
        <translation>HTML-Dokument</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <source>HyperText Document</source>
        <translation>Hypertext-Dokument</translation>
    </message>
    <message>
        <source>Active Server Page</source>
        <translation>Active Server Page</translation>
    </message>
    <message>
        <source>Internet Connection Document</source>
        <translation>Internetverbindungsdokument</translation>
    </message>
    <message>
        <source>INI File</source>
        <translation>INI-Datei</translation>
    </message>
    <message>
        <source>Uncompiled Java Source</source>
        <translation>Unkompilierter Java-Quelltext</translation>
    </message>
    <message>
        <source>JavaScript</source>
        <translation>JavaScript</translation>
    </message>
    <message>
        <source>Pascal File</source>
        <translation>Pascal-Datei</translation>
    </message>
    <message>
        <source>All Types</source>
        <translation>Alle Typen</translation>
    </message>
    <message>
        <source>[untitled]</source>
        <translation>[unbenannt]</translation>
    </message>
    <message>
        <source>Unable to open the File - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Datei kann nicht geöffnet werden - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Unable to Save the file, <byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>please check the destination!</source>
        <translation>Die Datei kann nicht gespeichert werden, <byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>bitte prüfen Sie das Ziel!</translation>
    </message>
    <message>
        <source>Unable to Save the file - <byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>please check the destination!</source>
        <translation>Die Datei kann nicht gespeichert werden - <byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>bitte prüfen Sie das Ziel!</translation>
    </message>
    <message>
        <source>An error has occured and save aborted, check destinations read only properties!</source>
        <translation>Ein Fehler ist aufgetreten, das Speichern wurde abgebrochen. Prüfen Sie, ob das Ziel schreibgeschützt ist!</translation>
    </message>
    <message>
        <source>Revert to the read only file %1?<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Zur schreibgeschützten Datei %1 zurückkehren?<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Revert to the last saved version of %1?<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Zur zuletzt gespeicherten Fassung von %1 zurückkehren?<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Unable to start new instance of the editor!!</source>
        <translation>Eine neue Instanz des Editors kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Do you wish to save this file? - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Möchten Sie diese Datei speichern? - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Do you wish to save your file first? - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Möchten Sie Ihre Datei zuerst speichern? - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Unable to open multiple dropped files!!</source>
        <translation>Die abgelegten Dateien können nicht alle geöffnet werden!</translation>
    </message>
    <message>
        <source>%1 Date and Time has changed!!<byte value="xd"/><byte value="xd"/>Do you wish to reload the file?</source>
        <translation>Datum und Uhrzeit von %1 haben sich geändert!<byte value="xd"/><byte value="xd"/>Möchten Sie die Datei neu laden?</translation>
    </message>
    <message>
        <source>%1 Date and Time has changed!!<byte value="xd"/><byte value="xd"/>Your unsaved changes will be replaced by the file on disk (Undo brings them back).<byte value="xd"/><byte value="xd"/>Do you wish to reload the file?</source>
        <translation>Datum und Uhrzeit von %1 haben sich geändert!<byte value="xd"/><byte value="xd"/>Ihre nicht gespeicherten Änderungen werden durch die Datei auf dem Datenträger ersetzt (Rückgängig holt sie zurück).<byte value="xd"/><byte value="xd"/>Möchten Sie die Datei neu laden?</translation>
    </message>
</context>
<context>
    <name>DocumentCheck</name>
    <message>
        <source>Nothing closes this &lt;%1&gt;.</source>
        <translation>Nichts schließt dieses &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>This &lt;/%1&gt; closes nothing.</source>
        <translation>Dieses &lt;/%1&gt; schließt nichts.</translation>
    </message>
    <message>
        <source>This is not a text page: it holds NUL bytes.</source>
        <translation>Dies ist keine Textseite: Sie enthält NUL-Bytes.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>The picture has no alt text.</source>
        <translation>Das Bild hat keinen Alternativtext (alt).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The picture has no width and height; it is %1 x %2 pixels.</source>
        <translation>Das Bild hat keine Breite und Höhe; es ist %1 x %2 Pixel groß.</translation>
    </message>
    <message>
        <source>The picture has no width; it is %1 pixels wide.</source>
        <translation>Das Bild hat keine Breite; es ist %1 Pixel breit.</translation>
    </message>
    <message>
        <source>The picture has no height; it is %1 pixels high.</source>
        <translation>Das Bild hat keine Höhe; es ist %1 Pixel hoch.</translation>
    </message>
    <message>
        <source>The width %1 differs from the picture&apos;s %2 pixels.</source>
        <translation>Die Breite %1 weicht von den %2 Pixeln des Bildes ab.</translation>
    </message>
    <message>
        <source>The height %1 differs from the picture&apos;s %2 pixels.</source>
        <translation>Die Höhe %1 weicht von den %2 Pixeln des Bildes ab.</translation>
    </message>
    <message>
        <source>The area has no href (and no nohref).</source>
        <translation>Der Bereich hat kein href (und kein nohref).</translation>
    </message>
    <message>
        <source>The area has no alt text.</source>
        <translation>Der Bereich hat keinen Alternativtext (alt).</translation>
    </message>
    <message>
        <source>The id &quot;%1&quot; is already used on line %2.</source>
        <translation>Die id „%1“ wird schon in Zeile %2 verwendet.</translation>
    </message>
    <message>
        <source>No element has the id or name &quot;%1&quot;.</source>
        <translation>Kein Element hat die id oder den Namen „%1“.</translation>
    </message>
    <message>
        <source>No map named &quot;%1&quot; is in the page.</source>
        <translation>Die Seite enthält keine Map namens „%1“.</translation>
    </message>
    <message>
        <source>Elements nest deeper than %1 here (up to %2): the markup check was left out.</source>
        <translation>Die Elemente sind hier tiefer als %1 verschachtelt (bis %2): Die Markup-Prüfung wurde ausgelassen.</translation>
    </message>
    <message>
        <source>An element nothing closes</source>
        <translation>Ein Element, das nichts schließt</translation>
    </message>
    <message>
        <source>An end tag that closes nothing</source>
        <translation>Ein End-Tag, das nichts schließt</translation>
    </message>
    <message>
        <source>A picture without alt text</source>
        <translation>Ein Bild ohne Alternativtext</translation>
    </message>
    <message>
        <source>A picture without width or height</source>
        <translation>Ein Bild ohne Breite oder Höhe</translation>
    </message>
    <message>
        <source>A width or height other than the picture&apos;s</source>
        <translation>Eine andere Breite oder Höhe als die des Bildes</translation>
    </message>
    <message>
        <source>A picture that cannot be read</source>
        <translation>Ein Bild, das sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>A local file that does not exist</source>
        <translation>Eine lokale Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>A #fragment with no id or name in the page</source>
        <translation>Ein #Fragment ohne id oder name in der Seite</translation>
    </message>
    <message>
        <source>An id used twice</source>
        <translation>Eine doppelt verwendete id</translation>
    </message>
    <message>
        <source>A usemap naming a map that is not there</source>
        <translation>Ein usemap, das eine fehlende Map nennt</translation>
    </message>
    <message>
        <source>An area without href</source>
        <translation>Ein area ohne href</translation>
    </message>
    <message>
        <source>An area without alt text</source>
        <translation>Ein area ohne Alternativtext</translation>
    </message>
    <message>
        <source>Elements nested too deeply for the markup check</source>
        <translation>Zu tief verschachtelte Elemente für die Markup-Prüfung</translation>
    </message>
    <message>
        <source>A file that is not a text page</source>
        <translation>Eine Datei, die keine Textseite ist</translation>
    </message>
    <message>
        <source>The markup checker&apos;s %1 message</source>
        <translation>Meldung %1 der Markup-Prüfung</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Cannot convert from %1 to %2</source>
        <translation>Umwandlung von %1 nach %2 nicht möglich</translation>
    </message>
    <message>
        <source>Line %1 holds &quot;%2&quot; (%3), which %4 cannot hold: the file was not saved.</source>
        <translation>Zeile %1 enthält &quot;%2&quot; (%3), das %4 nicht darstellen kann: Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cannot read the stream</source>
        <translation>Der Datenstrom kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The character set %1 is not known</source>
        <translation>Der Zeichensatz %1 ist unbekannt</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Go to line Number</source>
        <translation>Gehe zu Zeilennummer</translation>
    </message>
    <message>
        <source>&amp;Enter new line number:</source>
        <translation>Neue Zeilennummer &amp;eingeben:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Invalid Tab Rack</source>
        <translation>Ungültige Tabulatorpositionen</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. Sie ist ein Ordner.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>Can&apos;t rename file %1 to file %2</source>
        <translation>Die Datei %1 kann nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>no new file can be made in its folder</source>
        <translation>in ihrem Ordner kann keine neue Datei angelegt werden</translation>
    </message>
    <message>
        <source>the copy could not take its place</source>
        <translation>die Kopie konnte nicht an ihre Stelle treten</translation>
    </message>
    <message>
        <source>Can&apos;t keep the backup %1: %2</source>
        <translation>Die Sicherungskopie %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1. The old content of the file is kept in %2</source>
        <translation>%1. Der alte Inhalt der Datei liegt in %2</translation>
    </message>
    <message>
        <source>its new content could not be written</source>
        <translation>ihr neuer Inhalt konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the new file could not take its place</source>
        <translation>die neue Datei konnte nicht an ihre Stelle treten</translation>
    </message>
    <message>
        <source>Can&apos;t delete file %1</source>
        <translation>Die Datei %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>it was cut short</source>
        <translation>sie wurde vorzeitig abgeschnitten</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot; (its scratch file). %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden (ihre Zwischendatei). %2</translation>
    </message>
    <message>
        <source>Can&apos;t write %1: there is no user folder</source>
        <translation>%1 kann nicht geschrieben werden: Es gibt keinen Benutzerordner</translation>
    </message>
    <message>
        <source>it could not be made</source>
        <translation>er konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can&apos;t create folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. Too many levels of symbolic links</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
</context>
<context>
    <name>FileSearch</name>
    <message>
        <source>Cannot keep the old contents in %1</source>
        <translation>Die alten Inhalte können nicht in %1 aufbewahrt werden</translation>
    </message>
</context>
<context>
    <name>ImageMap</name>
    <message>
        <source>Hyperlink Properties</source>
        <translation>Hyperlink-Eigenschaften</translation>
    </message>
    <message>
        <source>Please enter the hyperlink for this area.</source>
        <translation>Bitte geben Sie den Hyperlink für diesen Bereich ein.</translation>
    </message>
    <message>
        <source>Please enter an Alternate Text for this link.</source>
        <translation>Bitte geben Sie einen Alternativtext für diesen Link ein.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Image Map Creator</source>
        <translation>Image-Map-Editor</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open an Image to Use as an Image Map</source>
        <translation>Ein Bild für die Image-Map öffnen</translation>
    </message>
    <message>
        <source>Create Code</source>
        <translation>Code erzeugen</translation>
    </message>
    <message>
        <source>Create Image Map Code</source>
        <translation>Image-Map-Code erzeugen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Image Map Creator</source>
        <translation>Image-Map-Editor schließen</translation>
    </message>
    <message>
        <source>Edit Hyperlink</source>
        <translation>Hyperlink bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Unable to load the picture - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Das Bild kann nicht geladen werden - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Map Name</source>
        <translation>Name der Map</translation>
    </message>
    <message>
        <source>Please enter a unique name for your map.</source>
        <translation>Bitte geben Sie einen eindeutigen Namen für Ihre Map ein.</translation>
    </message>
    <message>
        <source>Are you sure you wish to cancel the creation of this map?</source>
        <translation>Möchten Sie das Erstellen dieser Map wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Image Map Code</source>
        <translation>Image-Map-Code</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Insert at cursor position</source>
        <translation>An der Cursorposition einfügen</translation>
    </message>
    <message>
        <source>Map Palette</source>
        <translation>Map-Palette</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>HyperLink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>X (Horizontal)</source>
        <translation>X (horizontal)</translation>
    </message>
    <message>
        <source>Y (Vertical)</source>
        <translation>Y (vertikal)</translation>
    </message>
    <message>
        <source>Picture File:-</source>
        <translation>Bilddatei:</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Link löschen</translation>
    </message>
    <message>
        <source>Mapped Areas: %1</source>
        <translation>Verknüpfte Bereiche: %1</translation>
    </message>
    <message>
        <source>All (*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.emf;*.wmf;*.png;*.webp)</source>
        <translation>Alle Bilder (*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.emf;*.wmf;*.png;*.webp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-Bilddatei (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>JPEG-Bilddatei (*.jpeg)</translation>
    </message>
    <message>
        <source>Graphics Interchange Format (*.gif)</source>
        <translation>GIF-Bild (*.gif)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Symbole (*.ico)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>Erweiterte Metadateien (*.emf)</translation>
    </message>
    <message>
        <source>Metafiles (*.wmf)</source>
        <translation>Metadateien (*.wmf)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>WebP Images (*.webp)</source>
        <translation>WebP-Bilder (*.webp)</translation>
    </message>
</context>
<context>
    <name>ImportExportCommands</name>
    <message>
        <source>&amp;Import text from RTF</source>
        <translation>Text aus RTF &amp;importieren</translation>
    </message>
    <message>
        <source>I&amp;mport text from HTML</source>
        <translation>Text aus HTML i&amp;mportieren</translation>
    </message>
    <message>
        <source>Import from a RTF File</source>
        <translation>Aus einer RTF-Datei importieren</translation>
    </message>
    <message>
        <source>Rich Text Files (*.rtf)</source>
        <translation>Rich-Text-Dateien (*.rtf)</translation>
    </message>
    <message>
        <source>Import from a HTML File</source>
        <translation>Aus einer HTML-Datei importieren</translation>
    </message>
    <message>
        <source>HTML Files (*.html; *.htm; *.asp; *.htx)</source>
        <translation>HTML-Dateien (*.html; *.htm; *.asp; *.htx)</translation>
    </message>
    <message>
        <source>&amp;Export as RTF</source>
        <translation>Als RTF &amp;exportieren</translation>
    </message>
    <message>
        <source>E&amp;xport as HTML</source>
        <translation>Als HTML e&amp;xportieren</translation>
    </message>
    <message>
        <source>Export as RTF</source>
        <translation>Als RTF exportieren</translation>
    </message>
    <message>
        <source>Rich Text File (*.rtf)</source>
        <translation>Rich-Text-Datei (*.rtf)</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>An error has occured and import aborted!</source>
        <translation>Ein Fehler ist aufgetreten, der Import wurde abgebrochen!</translation>
    </message>
    <message>
        <source>%1 is the document being edited; the export would replace it.<byte value="xd"/><byte value="xd"/>Choose another file name.</source>
        <translation>%1 ist das Dokument, das Sie gerade bearbeiten; der Export würde es ersetzen.<byte value="xd"/><byte value="xd"/>Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>An error has occured and export aborted, check destinations read only properties!</source>
        <translation>Ein Fehler ist aufgetreten, der Export wurde abgebrochen. Prüfen Sie, ob das Ziel schreibgeschützt ist!</translation>
    </message>
    <message>
        <source>Your document has been exported to a rtf file of name:-<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Ihr Dokument wurde in eine RTF-Datei exportiert mit dem Namen:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Your document has been exported to a html file of name:-<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Ihr Dokument wurde in eine HTML-Datei exportiert mit dem Namen:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>InsertCommands</name>
    <message>
        <source>Insert Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Insert Custom Text</source>
        <translation>Eigenen Text einfügen</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Create/Edit Custom Text</source>
        <translation>Eigenen Text erstellen/bearbeiten</translation>
    </message>
    <message>
        <source>Insert &amp;Other</source>
        <translation>&amp;Sonstiges einfügen</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>File does not exist you must create one first!</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Die Datei existiert nicht, Sie müssen sie zuerst erstellen!</translation>
    </message>
    <message>
        <source>Unable to open the File - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Datei kann nicht geöffnet werden - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Unable to launch associated program!!</source>
        <translation>Das zugeordnete Programm kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>ItemsPalette</name>
    <message>
        <source>The palette is empty.</source>
        <translation>Die Palette ist leer.</translation>
    </message>
    <message>
        <source>The palette shows the %1 group read before it.</source>
        <translation>Die Palette zeigt die %1 Gruppe, die davor gelesen wurde.</translation>
    </message>
    <message>
        <source>The palette shows the %1 groups read before it.</source>
        <translation>Die Palette zeigt die %1 Gruppen, die davor gelesen wurden.</translation>
    </message>
    <message>
        <source>Unable to load the items file %1: line %2 is indented %3 levels, the line before it %4: a line may go at most one level deeper than the one before it. %5</source>
        <translation>Die Elementdatei %1 kann nicht geladen werden: Zeile %2 ist %3 Ebenen eingerückt, die Zeile davor %4; eine Zeile darf höchstens eine Ebene tiefer liegen als die davor. %5</translation>
    </message>
    <message>
        <source>Items Palette</source>
        <translation>Elementpalette</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Unable to read the items file %1: %2. The palette shows its built-in items.</source>
        <translation>Die Elementdatei %1 kann nicht gelesen werden: %2. Die Palette zeigt ihre eingebauten Elemente.</translation>
    </message>
    <message>
        <source>The file treeview has been save to<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Baumansicht wurde gespeichert in<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Unable to save the items.txt file, check destination!</source>
        <translation>Die Datei items.txt kann nicht gespeichert werden. Bitte prüfen Sie das Ziel!</translation>
    </message>
    <message>
        <source>Click here to shrink the palette</source>
        <translation>Hier klicken, um die Palette zu verkleinern</translation>
    </message>
    <message>
        <source>Click to return the palette to full size</source>
        <translation>Klicken, um die Palette wieder in voller Größe zu zeigen</translation>
    </message>
    <message>
        <source>Double Click an item to add it</source>
        <translation>Doppelklicken Sie auf ein Element, um es einzufügen</translation>
    </message>
</context>
<context>
    <name>PaletteCommands</name>
    <message>
        <source>&amp;Items Palette</source>
        <translation>&amp;Elementpalette</translation>
    </message>
    <message>
        <source>Items Palette</source>
        <translation>Elementpalette</translation>
    </message>
    <message>
        <source>Edit Colors</source>
        <translation>Farben bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Colors Palette</source>
        <translation>&amp;Farbpalette</translation>
    </message>
    <message>
        <source>Colors Palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Color Palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>I&amp;mage Map Creator</source>
        <translation>Image-&amp;Map-Ersteller</translation>
    </message>
    <message>
        <source>Image Map</source>
        <translation>Image-Map</translation>
    </message>
    <message>
        <source>Image Map Creator</source>
        <translation>Image-Map-Ersteller</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture %1 is too large to open: it is %2 by %3 pixels (%4 pixels, %5 MB decoded); pictures of up to %6 pixels (%7 MB) open.</source>
        <translation>Das Bild %1 ist zu groß zum Öffnen: Es misst %2 mal %3 Pixel (%4 Pixel, %5 MB entpackt); geöffnet werden Bilder mit bis zu %6 Pixeln (%7 MB).</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Vorschau im Browser</translation>
    </message>
    <message>
        <source>Compile</source>
        <translation>Kompilieren</translation>
    </message>
    <message>
        <source>Execute Java Compiler</source>
        <translation>Java-Compiler ausführen</translation>
    </message>
    <message>
        <source>Run Java</source>
        <translation>Java ausführen</translation>
    </message>
    <message>
        <source>Run Compiled Java Program or Applet</source>
        <translation>Kompiliertes Java-Programm oder Applet ausführen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Default System Browser</source>
        <translation>Standardbrowser des Systems</translation>
    </message>
    <message>
        <source>Define Browsers</source>
        <translation>Browser festlegen</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Warnungen abschalten</translation>
    </message>
    <message>
        <source>AutoSave</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>Failed to create temp file!!, preview in broswer failed</source>
        <translation>Die temporäre Datei konnte nicht angelegt werden, die Vorschau im Browser ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Do you wish to save this file first? - <byte value="xd"/>Answering no will create a temporary file from which to preview<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Möchten Sie diese Datei zuerst speichern? - <byte value="xd"/>Mit Nein wird eine temporäre Datei für die Vorschau angelegt<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Failed to run ShellExecute call(1)</source>
        <translation>Der Aufruf von ShellExecute ist fehlgeschlagen (1)</translation>
    </message>
    <message>
        <source>Failed to run CreateProcessSimple call(%1)</source>
        <translation>Der Aufruf von CreateProcessSimple ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>All Executables</source>
        <translation>Alle ausführbaren Dateien</translation>
    </message>
    <message>
        <source>Java Compiler</source>
        <translation>Java-Compiler</translation>
    </message>
    <message>
        <source>You must save your document first!!</source>
        <translation>Sie müssen Ihr Dokument zuerst speichern!</translation>
    </message>
    <message>
        <source>Your file must have the .java extension to compile!</source>
        <translation>Zum Kompilieren muss Ihre Datei die Endung .java haben!</translation>
    </message>
    <message>
        <source>You must specify the location of the Java Compiler!</source>
        <translation>Sie müssen angeben, wo der Java-Compiler liegt!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>the Java compiler</source>
        <translation>den Java-Compiler</translation>
    </message>
    <message>
        <source>Press Enter to close this window.</source>
        <translation>Drücken Sie die Eingabetaste, um dieses Fenster zu schließen.</translation>
    </message>
    <message>
        <source>No terminal window program was found to run %1 in (x-terminal-emulator or xterm)!</source>
        <translation>Es wurde kein Terminalprogramm gefunden, um %1 darin auszuführen (x-terminal-emulator oder xterm)!</translation>
    </message>
    <message>
        <source>Unable to start %1 to run %2!</source>
        <translation>%1 kann nicht gestartet werden, um %2 auszuführen!</translation>
    </message>
    <message>
        <source>You must have a java file open that you have compiled!</source>
        <translation>Sie müssen eine Java-Datei geöffnet haben, die Sie kompiliert haben!</translation>
    </message>
    <message>
        <source>%1 file does not exist!<byte value="xd"/><byte value="xd"/>Please compile first!!</source>
        <translation>Die Datei %1 existiert nicht!<byte value="xd"/><byte value="xd"/>Bitte kompilieren Sie zuerst!</translation>
    </message>
    <message>
        <source>No java program was found to run %1 with!</source>
        <translation>Es wurde kein Java-Programm gefunden, um %1 auszuführen!</translation>
    </message>
    <message>
        <source>Unable to write temporary html file!</source>
        <translation>Die temporäre HTML-Datei kann nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>Help file does not exist please re-install!!<byte value="xd"/><byte value="xd"/>Install Quorel again from the package or the source folder it came from: in the source folder, ./run.sh builds it with its help page.</source>
        <translation>Die Hilfedatei existiert nicht, bitte installieren Sie neu!<byte value="xd"/><byte value="xd"/>Installieren Sie Quorel erneut aus dem Paket oder dem Quellordner, aus dem es stammt: Im Quellordner baut ./run.sh es mit seiner Hilfeseite.</translation>
    </message>
    <message>
        <source>[untitled]</source>
        <translation>[unbenannt]</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>The live preview could not start (no free port on this machine, or the document&apos;s folder is gone); the page is shown as without it.</source>
        <translation>Die Live-Vorschau konnte nicht starten (kein freier Port auf diesem Rechner, oder der Ordner des Dokuments ist nicht mehr da); die Seite wird ohne sie gezeigt.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>&lt;Selected block&gt;</source>
        <translation>&lt;Markierter Block&gt;</translation>
    </message>
    <message>
        <source>&lt;Unknown&gt;</source>
        <translation>&lt;Unbekannt&gt;</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <source>Printing on printer %1</source>
        <translation>Drucken auf Drucker %1</translation>
    </message>
    <message>
        <source>Printing page %1 from %2</source>
        <translation>Drucke Seite %1 von %2</translation>
    </message>
    <message>
        <source>Searching printers ...</source>
        <translation>Drucker werden gesucht ...</translation>
    </message>
    <message>
        <source>Printing pages:    calculation ...</source>
        <translation>Druckseiten:    Berechnung ...</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>PDF file %1</source>
        <translation>PDF-Datei %1</translation>
    </message>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>Der Drucker %1 kann nicht drucken.</translation>
    </message>
    <message>
        <source>No file to print to was given.</source>
        <translation>Es wurde keine Datei angegeben, in die gedruckt werden soll.</translation>
    </message>
    <message>
        <source>The PDF file cannot be made.</source>
        <translation>Die PDF-Datei kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>RecoveryCommands</name>
    <message>
        <source>[untitled]</source>
        <translation>[unbenannt]</translation>
    </message>
    <message>
        <source>Unsaved text cannot be kept for recovery: %1 cannot be written.</source>
        <translation>Nicht gespeicherter Text kann nicht für die Wiederherstellung aufbewahrt werden: %1 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Unsaved text could not be kept for recovery: %1</source>
        <translation>Nicht gespeicherter Text konnte nicht für die Wiederherstellung aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>Unable to open the File - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Datei kann nicht geöffnet werden - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Quorel found unsaved text of %1 from %2. Restore it?</source>
        <translation>Quorel hat nicht gespeicherten Text von %1 vom %2 gefunden. Möchten Sie ihn wiederherstellen?</translation>
    </message>
    <message>
        <source>Unable to start new instance of the editor!!</source>
        <translation>Eine neue Instanz des Editors kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Quorel found a recovery journal that it cannot restore (%1): %2.</source>
        <translation>Quorel hat ein Wiederherstellungsjournal gefunden, das es nicht wiederherstellen kann (%1): %2.</translation>
    </message>
    <message>
        <source>Quorel found a recovery journal that it cannot restore (%1): %2.<byte value="xd"/><byte value="xd"/>It was kept as %3.</source>
        <translation>Quorel hat ein Wiederherstellungsjournal gefunden, das es nicht wiederherstellen kann (%1): %2.<byte value="xd"/><byte value="xd"/>Es wurde als %3 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>RecoveryJournal</name>
    <message>
        <source>its document name is garbled</source>
        <translation>sein Dokumentname ist verstümmelt</translation>
    </message>
    <message>
        <source>it ends inside its header</source>
        <translation>es endet mitten im Kopf</translation>
    </message>
    <message>
        <source>its header has no &quot;%1&quot;</source>
        <translation>sein Kopf hat kein „%1“</translation>
    </message>
    <message>
        <source>its header has an unknown &quot;%1&quot;</source>
        <translation>sein Kopf hat ein unbekanntes „%1“</translation>
    </message>
    <message>
        <source>its header has a garbled &quot;%1&quot;</source>
        <translation>sein Kopf hat ein verstümmeltes „%1“</translation>
    </message>
    <message>
        <source>it is not a recovery journal</source>
        <translation>es ist kein Wiederherstellungsjournal</translation>
    </message>
    <message>
        <source>its header does not end where it should</source>
        <translation>sein Kopf endet nicht, wo er sollte</translation>
    </message>
    <message>
        <source>its text ends early</source>
        <translation>sein Text endet zu früh</translation>
    </message>
    <message>
        <source>it runs on past its text</source>
        <translation>es geht über seinen Text hinaus</translation>
    </message>
    <message>
        <source>its text does not match its checksum</source>
        <translation>sein Text passt nicht zu seiner Prüfsumme</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>RichText</name>
    <message>
        <source>Cannot create file %1: it is read only</source>
        <translation>Die Datei %1 kann nicht angelegt werden: Sie ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Search string &apos;%1&apos; not found</source>
        <translation>Suchtext &apos;%1&apos; wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Replace this occurence of &apos;%1&apos;?</source>
        <translation>Dieses Vorkommen von &apos;%1&apos; ersetzen?</translation>
    </message>
    <message>
        <source>Tried to search marked block but it is invalid</source>
        <translation>Im markierten Block sollte gesucht werden, aber er ist ungültig</translation>
    </message>
    <message>
        <source>Tried to search marked block from cursor but cursor is outside block</source>
        <translation>Im markierten Block sollte ab dem Cursor gesucht werden, aber der Cursor steht außerhalb des Blocks</translation>
    </message>
    <message>
        <source>The pattern %1 needs too much work on one line; the search was stopped</source>
        <translation>Das Muster %1 erfordert in einer Zeile zu viel Rechenaufwand; die Suche wurde abgebrochen</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>%1 is invalid at (%2): %3</source>
        <translation>%1 ist ungültig an Position (%2): %3</translation>
    </message>
    <message>
        <source>The pattern %1 cannot be matched: %2</source>
        <translation>Das Muster %1 kann nicht angewendet werden: %2</translation>
    </message>
    <message>
        <source>%1 is invalid mask at (%2)</source>
        <translation>%1 ist eine ungültige Maske an Position (%2)</translation>
    </message>
    <message>
        <source>The replacement has a &quot;${&quot; without its &quot;}&quot; at (%1)</source>
        <translation>Die Ersetzung enthält an Position (%1) ein &quot;${&quot; ohne zugehöriges &quot;}&quot;</translation>
    </message>
    <message>
        <source>The replacement&apos;s %1 names no group of the pattern</source>
        <translation>%1 in der Ersetzung bezeichnet keine Gruppe des Musters</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>F&amp;ind Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>R&amp;eplace</source>
        <translation>Erse&amp;tzen</translation>
    </message>
</context>
<context>
    <name>SyntaxScheme</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Bezeichner erwartet</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>Zeichenkette erwartet</translation>
    </message>
    <message>
        <source>Number expected</source>
        <translation>Zahl erwartet</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>&apos;&apos;%1&apos;&apos; expected</source>
        <translation>&apos;&apos;%1&apos;&apos; erwartet</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 erwartet</translation>
    </message>
    <message>
        <source>Invalid binary value</source>
        <translation>Ungültiger Binärwert</translation>
    </message>
    <message>
        <source>Invalid string constant</source>
        <translation>Ungültige Zeichenkettenkonstante</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Can&apos;t read syntax scheme from file &quot;%1&quot;.</source>
        <translation>Das Syntaxschema kann nicht aus der Datei &quot;%1&quot; gelesen werden.</translation>
    </message>
    <message>
        <source>Not a colour scheme file: line %1 is not a style</source>
        <translation>Keine Farbschemadatei: Zeile %1 ist kein Stil</translation>
    </message>
    <message>
        <source>Not a colour scheme file: it holds no styles</source>
        <translation>Keine Farbschemadatei: Sie enthält keine Stile</translation>
    </message>
</context>
<context>
    <name>quorel::TCheckCommands</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Chec&amp;k Document</source>
        <translation>&amp;Dokument prüfen</translation>
    </message>
    <message>
        <source>Check the document for markup, picture, link and accessibility problems</source>
        <translation>Das Dokument auf Probleme mit Markup, Bildern, Links und Barrierefreiheit prüfen</translation>
    </message>
    <message>
        <source>P&amp;roblems</source>
        <translation>&amp;Probleme</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft ...</translation>
    </message>
    <message>
        <source>The check stopped: %1</source>
        <translation>Die Prüfung wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>No problems</source>
        <translation>Keine Probleme</translation>
    </message>
    <message>
        <source>Errors: %1  Warnings: %2  Notes: %3</source>
        <translation>Fehler: %1  Warnungen: %2  Hinweise: %3</translation>
    </message>
</context>
<context>
    <name>quorel::TCustomVrelMemo</name>
    <message>
        <source>~Line~ %1</source>
        <translation>~Zeile~ %1</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Color scheme (*.rgb)</source>
        <translation>Farbschema (*.rgb)</translation>
    </message>
    <message>
        <source>Load color styles</source>
        <translation>Farbstile laden</translation>
    </message>
    <message>
        <source>Save color styles</source>
        <translation>Farbstile speichern</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
</context>
<context>
    <name>quorel::TEditWindow</name>
    <message>
        <source>Read only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>quorel::TFileResultsModel</name>
    <message>
        <source>Not searched: %1</source>
        <translation>Nicht durchsucht: %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>quorel::TFileResultsWindow</name>
    <message>
        <source>Find in Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Searching %1...</source>
        <translation>Durchsuche %1...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 matches</source>
        <translation>%1 von %2 Dateien, %3 Treffer</translation>
    </message>
    <message>
        <source>%1 matches in %2 of %3 files searched.</source>
        <translation>%1 Treffer in %2 von %3 durchsuchten Dateien.</translation>
    </message>
    <message>
        <source>Passed over: %1 binary, %2 too large.</source>
        <translation>Übergangen: %1 binär, %2 zu groß.</translation>
    </message>
    <message>
        <source>%1 could not be searched.</source>
        <translation>%1 konnten nicht durchsucht werden.</translation>
    </message>
    <message>
        <source>Cancelled: %1 matches found so far.</source>
        <translation>Abgebrochen: bisher %1 Treffer gefunden.</translation>
    </message>
    <message>
        <source>%1 checked for replacing.</source>
        <translation>%1 zum Ersetzen ausgewählt.</translation>
    </message>
</context>
<context>
    <name>quorel::TFileSearchCommands</name>
    <message>
        <source>Fin&amp;d in Files...</source>
        <translation>&amp;In Dateien suchen...</translation>
    </message>
    <message>
        <source>Find or replace text in the files of a folder</source>
        <translation>Text in den Dateien eines Ordners suchen oder ersetzen</translation>
    </message>
    <message>
        <source>Undo Repl&amp;ace in Files</source>
        <translation>Ersetzen in Dateien rü&amp;ckgängig</translation>
    </message>
    <message>
        <source>Put back the files the last Replace in Files changed</source>
        <translation>Die zuletzt in Dateien ersetzten Dateien wiederherstellen</translation>
    </message>
    <message>
        <source>%1 files put back.</source>
        <translation>%1 Dateien wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 replacements in %2 files.</source>
        <translation>%1 Ersetzungen in %2 Dateien.</translation>
    </message>
    <message>
        <source>These files have changed since and were not put back:</source>
        <translation>Diese Dateien wurden inzwischen geändert und nicht wiederhergestellt:</translation>
    </message>
    <message>
        <source>These files have changed since the search and were left alone:</source>
        <translation>Diese Dateien wurden seit der Suche geändert und nicht angetastet:</translation>
    </message>
    <message>
        <source>These files could not be written:</source>
        <translation>Diese Dateien konnten nicht geschrieben werden:</translation>
    </message>
</context>
<context>
    <name>quorel::TFindInFilesDialog</name>
    <message>
        <source>Find in Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <source>&amp;Text to find:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Regular e&amp;xpressions</source>
        <translation>Reguläre A&amp;usdrücke</translation>
    </message>
    <message>
        <source>Perl-c&amp;ompatible syntax</source>
        <translation>Perl-&amp;kompatible Syntax</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>In &amp;folder:</source>
        <translation>In &amp;Ordner:</translation>
    </message>
    <message>
        <source>File &amp;masks:</source>
        <translation>Datei&amp;masken:</translation>
    </message>
    <message>
        <source>Search &amp;subfolders</source>
        <translation>Unterordner ein&amp;beziehen</translation>
    </message>
    <message>
        <source>Fin&amp;d</source>
        <translation>Suc&amp;hen</translation>
    </message>
    <message>
        <source>Re&amp;place...</source>
        <translation>Erset&amp;zen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Type the text to find.</source>
        <translation>Geben Sie den Suchtext ein.</translation>
    </message>
    <message>
        <source>Choose the folder to search.</source>
        <translation>Wählen Sie den zu durchsuchenden Ordner.</translation>
    </message>
</context>
<context>
    <name>quorel::TForm1</name>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>[untitled]</source>
        <translation>[unbenannt]</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>gemischt</translation>
    </message>
    <message>
        <source>Unable to open multiple dropped files!!</source>
        <translation>Die abgelegten Dateien können nicht alle geöffnet werden!</translation>
    </message>
    <message>
        <source>Char: %1</source>
        <translation>Zeichen: %1</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Zeile: %1</translation>
    </message>
    <message>
        <source>Unable to open file in a new window!!</source>
        <translation>Die Datei kann nicht in einem neuen Fenster geöffnet werden!</translation>
    </message>
    <message>
        <source>File Does Not Exist  -  %1</source>
        <translation>Die Datei existiert nicht  -  %1</translation>
    </message>
    <message>
        <source>Do you wish to save this file? - <byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Möchten Sie diese Datei speichern? - <byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Do you wish to save this file?<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Möchten Sie diese Datei speichern?<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Windows-1252 cannot hold “%1”: it was not inserted (File, Encoding, Convert to UTF-8)</source>
        <translation>Windows-1252 kann „%1“ nicht darstellen: Das Zeichen wurde nicht eingefügt (Datei, Kodierung, In UTF-8 umwandeln)</translation>
    </message>
    <message>
        <source>Unable to read the tag completions file %1: it is a folder. Typing &quot;&lt;&quot; offers no tag completions until it is mended.</source>
        <translation>Die Datei mit den Tag-Vervollständigungen %1 kann nicht gelesen werden: Sie ist ein Ordner. Bis sie repariert ist, bietet die Eingabe von „&lt;“ keine Tag-Vervollständigung an.</translation>
    </message>
    <message>
        <source>Unable to read the tag completions file %1: %2. Typing &quot;&lt;&quot; offers no tag completions until it is mended.</source>
        <translation>Die Datei mit den Tag-Vervollständigungen %1 kann nicht gelesen werden: %2. Bis sie repariert ist, bietet die Eingabe von „&lt;“ keine Tag-Vervollständigung an.</translation>
    </message>
    <message>
        <source>The tag completions file %1 is damaged: line %2 holds a NUL byte. Typing &quot;&lt;&quot; offers no tag completions until it is mended.</source>
        <translation>Die Datei mit den Tag-Vervollständigungen %1 ist beschädigt: Zeile %2 enthält ein NUL-Byte. Bis sie repariert ist, bietet die Eingabe von „&lt;“ keine Tag-Vervollständigung an.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a File</source>
        <translation>Eine Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation>&amp;Zurück zur gespeicherten Fassung</translation>
    </message>
    <message>
        <source>Sa&amp;ve a Copy</source>
        <translation>&amp;Kopie speichern</translation>
    </message>
    <message>
        <source>Convert to UTF-8</source>
        <translation>In UTF-8 umwandeln</translation>
    </message>
    <message>
        <source>CR LF (Windows)</source>
        <translation>CR LF (Windows)</translation>
    </message>
    <message>
        <source>CR (classic Mac)</source>
        <translation>CR (klassischer Mac)</translation>
    </message>
    <message>
        <source>LF (Unix)</source>
        <translation>LF (Unix)</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;View Clipboard</source>
        <translation>&amp;Zwischenablage anzeigen</translation>
    </message>
    <message>
        <source>Goto Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>&amp;Wrap</source>
        <translation>Zeilen&amp;umbruch</translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Pr&amp;ogram Font</source>
        <translation>Pr&amp;ogrammschrift</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Clickable Urls</source>
        <translation>&amp;Anklickbare URLs</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keines</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Rich Text Format</source>
        <translation>Rich Text Format</translation>
    </message>
    <message>
        <source>Scheme &amp;Editor...</source>
        <translation>Schema-&amp;Editor...</translation>
    </message>
    <message>
        <source>Split View</source>
        <translation>Geteilte Ansicht</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Randleiste</translation>
    </message>
    <message>
        <source>    &amp;Line Numbers</source>
        <translation>    &amp;Zeilennummern</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Sa&amp;me Folder</source>
        <translation>Gleicher &amp;Ordner</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>&amp;Import and Export</source>
        <translation>&amp;Import und Export</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Program Font Size</source>
        <translation>&amp;Programmschriftgröße</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Parser</source>
        <translation>&amp;Parser</translation>
    </message>
    <message>
        <source>&amp;Highlighting</source>
        <translation>&amp;Hervorhebung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Insert &amp;Current Folder</source>
        <translation>&amp;Aktuellen Ordner einfügen</translation>
    </message>
    <message>
        <source>I&amp;nsert images/</source>
        <translation>Aus images/ ei&amp;nfügen</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>B&amp;ilder</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nster</translation>
    </message>
    <message>
        <source>Unable to find syntax parser file!!(4)</source>
        <translation>Die Datei des Syntaxschemas wurde nicht gefunden! (4)</translation>
    </message>
    <message>
        <source>Unable to assign syntax parser!!(2)</source>
        <translation>Das Syntaxschema kann nicht zugewiesen werden! (2)</translation>
    </message>
    <message>
        <source>The changed syntax scheme could not be kept for the next start.<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Das geänderte Syntaxschema konnte nicht für den nächsten Start aufbewahrt werden.<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Ouch - Do you mind!!</source>
        <translation>Autsch - Muss das sein?!</translation>
    </message>
</context>
<context>
    <name>quorel::TMemoPrintForm</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>File To Print:</source>
        <translation>Zu druckende Datei:</translation>
    </message>
    <message>
        <source>&amp;Print selected block</source>
        <translation>Nur &amp;markierten Block drucken</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>&amp;Wrap lines</source>
        <translation>&amp;Zeilen umbrechen</translation>
    </message>
    <message>
        <source>Use &amp;color</source>
        <translation>&amp;Farbe verwenden</translation>
    </message>
    <message>
        <source>Header/page &amp;number</source>
        <translation>&amp;Kopfzeile/Seitenzahl</translation>
    </message>
    <message>
        <source>&amp;Line numbers</source>
        <translation>Zeilen&amp;nummern</translation>
    </message>
    <message>
        <source>&amp;Syntax print</source>
        <translation>&amp;Syntaxhervorhebung drucken</translation>
    </message>
    <message>
        <source>Show print &amp;progress</source>
        <translation>&amp;Druckfortschritt anzeigen</translation>
    </message>
    <message>
        <source>Left &amp;margin:</source>
        <translation>&amp;Linker Rand:</translation>
    </message>
    <message>
        <source>Se&amp;tup...</source>
        <translation>&amp;Einrichten...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>quorel::TMemoPrintProgress</name>
    <message>
        <source>Printing Status</source>
        <translation>Druckstatus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorel::TPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Send To Link</source>
        <translation>Senden-an-Verknüpfung</translation>
    </message>
    <message>
        <source>Browser Setup</source>
        <translation>Browser einrichten</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>Filenames</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send To Links</source>
        <translation>Senden-an-Verknüpfungen</translation>
    </message>
    <message>
        <source>Repair Existing Link</source>
        <translation>Vorhandene Verknüpfung reparieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>This button enables you to add a link into the right click context menu in the file manager, so you can send a document or documents straight to the editor.</source>
        <translation>Mit dieser Schaltfläche fügen Sie dem Kontextmenü des Dateimanagers (rechte Maustaste) eine Verknüpfung hinzu, damit Sie ein oder mehrere Dokumente direkt an den Editor senden können.</translation>
    </message>
    <message>
        <source>The existing link does not link to a valid file or an incorrect version of the editor, click the button to correct the problem.</source>
        <translation>Die vorhandene Verknüpfung zeigt auf keine gültige Datei oder auf eine falsche Version des Editors. Klicken Sie auf die Schaltfläche, um das zu beheben.</translation>
    </message>
    <message>
        <source>A link to the older version has been detected, do you wish to remove the old link?.</source>
        <translation>Eine Verknüpfung zur älteren Version wurde gefunden. Möchten Sie die alte Verknüpfung entfernen?</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>Vorschau im Browser</translation>
    </message>
    <message>
        <source>Click to make this browser the default one for viewing files</source>
        <translation>Klicken Sie hier, um diesen Browser zum Standard für die Vorschau von Dateien zu machen</translation>
    </message>
    <message>
        <source>Default System Browser</source>
        <translation>Standardbrowser des Systems</translation>
    </message>
    <message>
        <source>The radio buttons enable you to select which browser will be run when you hit the Preview in Browser button</source>
        <translation>Mit den Optionsfeldern wählen Sie, welcher Browser startet, wenn Sie auf die Schaltfläche „Vorschau im Browser“ klicken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Browser %1</source>
        <translation>Browser %1</translation>
    </message>
    <message>
        <source>Browser %1 name</source>
        <translation>Name von Browser %1</translation>
    </message>
    <message>
        <source>Browser %1 location</source>
        <translation>Speicherort von Browser %1</translation>
    </message>
    <message>
        <source>Disable Warnings</source>
        <translation>Warnungen abschalten</translation>
    </message>
    <message>
        <source>Will disable the warning when previewing the file in browser</source>
        <translation>Schaltet die Warnung bei der Vorschau der Datei im Browser ab</translation>
    </message>
    <message>
        <source>Auto Save on Preview in Browser</source>
        <translation>Vor der Vorschau im Browser automatisch speichern</translation>
    </message>
    <message>
        <source>Save To and Open Folder</source>
        <translation>Ordner zum Speichern und Öffnen</translation>
    </message>
    <message>
        <source>Always remember the last used folder</source>
        <translation>Immer den zuletzt benutzten Ordner merken</translation>
    </message>
    <message>
        <source>Specify a Folder</source>
        <translation>Einen Ordner festlegen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Select a Folder</source>
        <translation>Einen Ordner wählen</translation>
    </message>
    <message>
        <source>Filename - Filepath</source>
        <translation>Dateiname - Dateipfad</translation>
    </message>
    <message>
        <source>Filepath+Filename</source>
        <translation>Dateipfad+Dateiname</translation>
    </message>
    <message>
        <source>Filename only</source>
        <translation>Nur Dateiname</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>Hyperlinks</translation>
    </message>
    <message>
        <source>Leave spaces as space characters</source>
        <translation>Leerzeichen als Leerzeichen lassen</translation>
    </message>
    <message>
        <source>Use other space character(s) instead of spaces</source>
        <translation>Andere Zeichen statt Leerzeichen verwenden</translation>
    </message>
    <message>
        <source>Space characters</source>
        <translation>Ersatz für Leerzeichen</translation>
    </message>
    <message>
        <source>Address pictures by file:// path, also inside the document&apos;s folder</source>
        <translation>Bilder über file://-Pfad adressieren, auch im Ordner des Dokuments</translation>
    </message>
    <message>
        <source>Taskbar Caption</source>
        <translation>Titel in der Taskleiste</translation>
    </message>
    <message>
        <source>Program Caption</source>
        <translation>Titel des Programmfensters</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>History List</source>
        <translation>Verlaufsliste</translation>
    </message>
    <message>
        <source>Number of items in the history list</source>
        <translation>Anzahl der Einträge in der Verlaufsliste</translation>
    </message>
    <message>
        <source>Smart Menus</source>
        <translation>Intelligente Menüs</translation>
    </message>
    <message>
        <source>Number of files to list in the menus</source>
        <translation>Anzahl der Dateien in den Menüs</translation>
    </message>
    <message>
        <source>This option enables the menus that list files located with the document folder</source>
        <translation>Diese Option schaltet die Menüs ein, die die Dateien im Ordner des Dokuments auflisten</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Keep tabs and trailing blanks as in the file</source>
        <translation>Tabulatoren und Leerzeichen am Zeilenende wie in der Datei lassen</translation>
    </message>
    <message>
        <source>Lines you do not edit are saved exactly as they were read; when off, tabs become spaces and trailing blanks are removed</source>
        <translation>Zeilen, die Sie nicht bearbeiten, werden genau so gespeichert, wie sie gelesen wurden; ausgeschaltet werden Tabulatoren zu Leerzeichen und Leerzeichen am Zeilenende entfernt</translation>
    </message>
    <message>
        <source>&amp;Delete Link</source>
        <translation>Verknüpfung &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Add Link</source>
        <translation>Verknüpfung &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Pick a Browser</source>
        <translation>Einen Browser wählen</translation>
    </message>
    <message>
        <source>Executables</source>
        <translation>Ausführbare Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Browser Name</source>
        <translation>Browsername</translation>
    </message>
    <message>
        <source>Input a Name for the Browser</source>
        <translation>Geben Sie einen Namen für den Browser ein</translation>
    </message>
    <message>
        <source>The Filename you have specified is not valid, use anyway?</source>
        <translation>Der angegebene Dateiname ist nicht gültig. Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>HTML Tags</source>
        <translation>HTML-Tags</translation>
    </message>
    <message>
        <source>Close tags as they are typed</source>
        <translation>Tags beim Tippen schließen</translation>
    </message>
    <message>
        <source>Typing the &quot;&gt;&quot; of an opening tag adds its end tag, &quot;&lt;/&quot; completes the end tag, and renaming a tag renames its partner</source>
        <translation>Das „&gt;“ eines öffnenden Tags fügt sein End-Tag an, „&lt;/“ vervollständigt das End-Tag, und wer ein Tag umbenennt, benennt sein Gegenstück mit um</translation>
    </message>
    <message>
        <source>Mark matching tags</source>
        <translation>Zusammengehörige Tags markieren</translation>
    </message>
    <message>
        <source>The tag at the caret and its partner are marked; a tag without one is marked in red</source>
        <translation>Das Tag an der Einfügemarke und sein Gegenstück werden markiert; ein Tag ohne Gegenstück wird rot markiert</translation>
    </message>
    <message>
        <source>Document Check</source>
        <translation>Dokumentprüfung</translation>
    </message>
    <message>
        <source>&amp;Report these problems:</source>
        <translation>Diese Probleme &amp;melden:</translation>
    </message>
    <message>
        <source>Report these problems</source>
        <translation>Diese Probleme melden</translation>
    </message>
    <message>
        <source>&amp;Accessibility checks of the markup checker (0 none, 3 all):</source>
        <translation>Prüfungen der &amp;Barrierefreiheit durch die Markup-Prüfung (0 keine, 3 alle):</translation>
    </message>
    <message>
        <source>Accessibility checks</source>
        <translation>Prüfungen der Barrierefreiheit</translation>
    </message>
</context>
<context>
    <name>quorel::TProblemsModel</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>Line:Column</source>
        <translation>Zeile:Spalte</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
</context>
<context>
    <name>quorel::TProblemsWindow</name>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Go to Problem</source>
        <translation>Zum Problem gehen</translation>
    </message>
    <message>
        <source>Switch Off the Rule %1</source>
        <translation>Regel %1 abschalten</translation>
    </message>
</context>
<context>
    <name>quorel::TReplDialog</name>
    <message>
        <source>Replace Text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
</context>
<context>
    <name>quorel::TSchemePopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Font &amp;Name:</source>
        <translation>Schrift&amp;art:</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>Schrift&amp;größe:</translation>
    </message>
    <message>
        <source>Use Default Font</source>
        <translation>Standardschrift verwenden</translation>
    </message>
    <message>
        <source>Font &amp;Color:</source>
        <translation>Schrift&amp;farbe:</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>F&amp;ett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Strikeout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>Font Styles:</source>
        <translation>Schriftstile:</translation>
    </message>
    <message>
        <source>Background &amp;Color:</source>
        <translation>&amp;Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Use Default Background</source>
        <translation>Standardhintergrund verwenden</translation>
    </message>
    <message>
        <source>Te&amp;xt Style:</source>
        <translation>Te&amp;xtstil:</translation>
    </message>
    <message>
        <source>&amp;Left Delimiter:</source>
        <translation>&amp;Linker Begrenzer:</translation>
    </message>
    <message>
        <source>&amp;Right Delimiter:</source>
        <translation>&amp;Rechter Begrenzer:</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>Are &amp;part of block</source>
        <translation>Gehören zum &amp;Block</translation>
    </message>
    <message>
        <source>&amp;Block:</source>
        <translation>&amp;Block:</translation>
    </message>
    <message>
        <source>&amp;Parent:</source>
        <translation>&amp;Übergeordneter Block:</translation>
    </message>
    <message>
        <source>&amp;Select block:</source>
        <translation>Block &amp;auswählen:</translation>
    </message>
</context>
<context>
    <name>quorel::TSearchDialogBase</name>
    <message>
        <source>&amp;Text to find:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Regular e&amp;xpressions</source>
        <translation>Reguläre A&amp;usdrücke</translation>
    </message>
    <message>
        <source>Perl-c&amp;ompatible syntax</source>
        <translation>Perl-&amp;kompatible Syntax</translation>
    </message>
    <message>
        <source>&amp;Prompt on replace</source>
        <translation>Vor dem Ersetzen &amp;nachfragen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Forwar&amp;d</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Backward</source>
        <translation>&amp;Rückwärts</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>&amp;Global</source>
        <translation>Ü&amp;berall</translation>
    </message>
    <message>
        <source>&amp;Selected text</source>
        <translation>&amp;Markierter Text</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>&amp;From cursor</source>
        <translation>Ab &amp;Cursor</translation>
    </message>
    <message>
        <source>&amp;Entire scope</source>
        <translation>Gesamter Berei&amp;ch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>quorel::TSrchDialog</name>
    <message>
        <source>Find Text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Text to find:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Projektdateien</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>Geöffnete Dateien</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>File mask:</source>
        <translation>Dateimaske:</translation>
    </message>
    <message>
        <source>Include &amp;subdirectories</source>
        <translation>&amp;Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
</context>
<context>
    <name>quorel::TSyntaxEdForm</name>
    <message>
        <source>Syntax Scheme files (*.sch)</source>
        <translation>Syntaxschema-Dateien (*.sch)</translation>
    </message>
    <message>
        <source>TSyntaxScheme Editor</source>
        <translation>TSyntaxScheme-Editor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Blöcke</translation>
    </message>
    <message>
        <source>Load syntax scheme</source>
        <translation>Syntaxschema laden</translation>
    </message>
    <message>
        <source>Save syntax scheme</source>
        <translation>Syntaxschema speichern</translation>
    </message>
    <message>
        <source>Do you really want to remove syntax block &apos;%1&apos;?</source>
        <translation>Möchten Sie den Syntaxblock &apos;%1&apos; wirklich entfernen?</translation>
    </message>
    <message>
        <source>Copy syntax block</source>
        <translation>Syntaxblock kopieren</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Style...</source>
        <translation>Stil...</translation>
    </message>
    <message>
        <source>&amp;1. Common</source>
        <translation>&amp;1. Allgemein</translation>
    </message>
    <message>
        <source>&amp;2. Comments</source>
        <translation>&amp;2. Kommentare</translation>
    </message>
    <message>
        <source>&amp;3. FullLine</source>
        <translation>&amp;3. Ganze Zeile</translation>
    </message>
    <message>
        <source>&amp;4. Strings</source>
        <translation>&amp;4. Zeichenketten</translation>
    </message>
    <message>
        <source>&amp;5. Numbers</source>
        <translation>&amp;5. Zahlen</translation>
    </message>
    <message>
        <source>&amp;6. Identifiers</source>
        <translation>&amp;6. Bezeichner</translation>
    </message>
    <message>
        <source>&amp;7. Keywords</source>
        <translation>&amp;7. Schlüsselwörter</translation>
    </message>
    <message>
        <source>Block &amp;Delimiters:</source>
        <translation>Blockbe&amp;grenzer:</translation>
    </message>
    <message>
        <source>&amp;Case Sensitive</source>
        <translation>Groß-/Kleinschreibung &amp;unterscheiden</translation>
    </message>
    <message>
        <source>Use &amp;MetaSymbol</source>
        <translation>&amp;Metasymbol verwenden</translation>
    </message>
    <message>
        <source>MetaSymbol</source>
        <translation>Metasymbol</translation>
    </message>
    <message>
        <source>for &amp;Escapes</source>
        <translation>für &amp;Escape-Sequenzen</translation>
    </message>
    <message>
        <source>to &amp;Wrap Long Lines</source>
        <translation>zum Umbrechen langer &amp;Zeilen</translation>
    </message>
    <message>
        <source>Plain &amp;Text:</source>
        <translation>Normaler &amp;Text:</translation>
    </message>
    <message>
        <source>Highlight S&amp;ymbols</source>
        <translation>S&amp;ymbole hervorheben</translation>
    </message>
    <message>
        <source>Highlight &amp;Comments</source>
        <translation>&amp;Kommentare hervorheben</translation>
    </message>
    <message>
        <source>S&amp;ingle-line Comments</source>
        <translation>&amp;Einzeilige Kommentare</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Begrenzer:</translation>
    </message>
    <message>
        <source>&amp;Multi-line Comments</source>
        <translation>&amp;Mehrzeilige Kommentare</translation>
    </message>
    <message>
        <source>&amp;Full-line Comments</source>
        <translation>&amp;Ganzzeilige Kommentare</translation>
    </message>
    <message>
        <source>Highlight &amp;Directives</source>
        <translation>&amp;Direktiven hervorheben</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Highlight Strin&amp;gs</source>
        <translation>&amp;Zeichenketten hervorheben</translation>
    </message>
    <message>
        <source>S&amp;ingle-line Strings</source>
        <translation>&amp;Einzeilige Zeichenketten</translation>
    </message>
    <message>
        <source>&amp;Multi-line Strings</source>
        <translation>&amp;Mehrzeilige Zeichenketten</translation>
    </message>
    <message>
        <source> Special: </source>
        <translation> Spezial: </translation>
    </message>
    <message>
        <source>with &amp;prefix</source>
        <translation>mit &amp;Präfix</translation>
    </message>
    <message>
        <source>with su&amp;ffix</source>
        <translation>mit Su&amp;ffix</translation>
    </message>
    <message>
        <source>w&amp;ith prefix &amp;&amp; suffix</source>
        <translation>mit P&amp;räfix &amp;&amp; Suffix</translation>
    </message>
    <message>
        <source>with prefix&amp;es and suffixes</source>
        <translation>mit Präfi&amp;xen und Suffixen</translation>
    </message>
    <message>
        <source>use &amp;composition of P &amp;&amp; S</source>
        <translation>Z&amp;usammensetzung aus P &amp;&amp; S</translation>
    </message>
    <message>
        <source>with prefix&amp;es</source>
        <translation>mit Präfi&amp;xen</translation>
    </message>
    <message>
        <source>with suffix&amp;es</source>
        <translation>mit Suffi&amp;xen</translation>
    </message>
    <message>
        <source>multiple suffixes allo&amp;wed</source>
        <translation>mehrere Suffixe &amp;erlaubt</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>Highlight N&amp;umbers</source>
        <translation>&amp;Zahlen hervorheben</translation>
    </message>
    <message>
        <source>Inte&amp;gers:</source>
        <translation>&amp;Ganzzahlen:</translation>
    </message>
    <message>
        <source>Floa&amp;ts:</source>
        <translation>Gleit&amp;kommazahlen:</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal:</source>
        <translation>&amp;Hexadezimal:</translation>
    </message>
    <message>
        <source>Highlight Iden&amp;tifiers</source>
        <translation>Bezeichner &amp;hervorheben</translation>
    </message>
    <message>
        <source>First Symbol CharSet</source>
        <translation>Zeichensatz des ersten Zeichens</translation>
    </message>
    <message>
        <source>Other Symbols CharSet</source>
        <translation>Zeichensatz der übrigen Zeichen</translation>
    </message>
    <message>
        <source>First Symbol CharSet:</source>
        <translation>Zeichensatz des ersten Zeichens:</translation>
    </message>
    <message>
        <source>Other Symbols CharSet:</source>
        <translation>Zeichensatz der übrigen Zeichen:</translation>
    </message>
    <message>
        <source>&amp;CharSet:</source>
        <translation>&amp;Zeichensatz:</translation>
    </message>
    <message>
        <source>Highlight &amp;Keywords:</source>
        <translation>Schlüssel&amp;wörter hervorheben:</translation>
    </message>
    <message>
        <source> Sets: </source>
        <translation> Gruppen: </translation>
    </message>
    <message>
        <source>Keyword sets</source>
        <translation>Schlüsselwortgruppen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Do you really want to remove keyword set &apos;%1&apos;?</source>
        <translation>Möchten Sie die Schlüsselwortgruppe &apos;%1&apos; wirklich entfernen?</translation>
    </message>
    <message>
        <source> Current Keywords Set: </source>
        <translation> Aktuelle Schlüsselwortgruppe: </translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Ad&amp;d</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>Bearbeite&amp;n</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Keyword:</source>
        <translation>&amp;Schlüsselwort:</translation>
    </message>
    <message>
        <source>Load keywords</source>
        <translation>Schlüsselwörter laden</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save keywords</source>
        <translation>Schlüsselwörter speichern</translation>
    </message>
</context>
<context>
    <name>quorel::TTagStructure</name>
    <message>
        <source>Go to &amp;Matching Tag</source>
        <translation>Zum &amp;Gegenstück-Tag springen</translation>
    </message>
    <message>
        <source>Select E&amp;lement</source>
        <translation>E&amp;lement markieren</translation>
    </message>
    <message>
        <source>Select Element Co&amp;ntents</source>
        <translation>Elementi&amp;nhalt markieren</translation>
    </message>
    <message>
        <source>Wrap in Ta&amp;g...</source>
        <translation>In Tag ein&amp;betten...</translation>
    </message>
    <message>
        <source>The matching tag is too far away to find</source>
        <translation>Das zugehörige Tag ist zu weit entfernt, um es zu finden</translation>
    </message>
    <message>
        <source>This tag has no matching tag</source>
        <translation>Dieses Tag hat kein zugehöriges Tag</translation>
    </message>
    <message>
        <source>Wrap in Tag</source>
        <translation>In Tag einbetten</translation>
    </message>
    <message>
        <source>Tag (with attributes, e.g. div class=&quot;note&quot;):</source>
        <translation>Tag (mit Attributen, z. B. div class=&quot;note&quot;):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not begin with a tag name.</source>
        <translation>„%1“ beginnt nicht mit einem Tag-Namen.</translation>
    </message>
    <message>
        <source>Matching tag: searching...</source>
        <translation>Zugehöriges Tag: wird gesucht...</translation>
    </message>
    <message>
        <source>Matching tag: too far away to find</source>
        <translation>Zugehöriges Tag: zu weit entfernt</translation>
    </message>
</context>
<context>
    <name>quorel::TTokenListEditor</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>quorel::TVrelFileNameEdit</name>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
</context>
</TS>
