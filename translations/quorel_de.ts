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
</context>
<context>
    <name>quorel::TVrelFileNameEdit</name>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
</context>
</TS>
