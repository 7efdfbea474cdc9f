#!/usr/bin/env python3
"""Reads the running program through AT-SPI as a screen reader would: finds the editing view by
its role, reads its text and the caret's line, moves the caret, types a character and hears of
the insertion and the caret's move, then opens the preferences dialog (F8) and checks that every
editable text, combo box, list, tree, spin box, radio button and check box in it has a name.
Run by screen_reader.sh on its own display and session bus.
Usage: screen_reader.py QUOREL FILE LOG (the program's output goes to LOG)"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CONTROLS = {
    pyatspi.ROLE_TEXT: 'text',
    pyatspi.ROLE_ENTRY: 'text',
    pyatspi.ROLE_PASSWORD_TEXT: 'text',
    pyatspi.ROLE_COMBO_BOX: 'combo box',
    pyatspi.ROLE_LIST: 'list',
    pyatspi.ROLE_LIST_BOX: 'list',
    pyatspi.ROLE_TREE: 'tree',
    pyatspi.ROLE_TREE_TABLE: 'tree',
    pyatspi.ROLE_TABLE: 'list',
    pyatspi.ROLE_CHECK_BOX: 'check box',
    pyatspi.ROLE_SPIN_BUTTON: 'spin box',
    pyatspi.ROLE_RADIO_BUTTON: 'radio button',
}
# Whose children are items or menu entries rather than controls.
LEAVES = {pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
          pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TEXT,
          pyatspi.ROLE_COMBO_BOX}


def fail(message):
    print('screen_reader: ' + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=60):
    deadline = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < deadline:
        found = find()
        if found:
            return found
        # The bus's news (a program or window that came, a caret that moved) reaches the
        # library's cache only through its main loop.
        while context.iteration(False):
            pass
        time.sleep(0.25)
    fail(what + ' did not appear')


def walk(node):
    """Every descendant of node, without the items of lists and menus."""
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() not in LEAVES:
            yield from walk(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def has_state(node, state):
    return node.getState().contains(state)


def xdotool(*args):
    return subprocess.run(['xdotool', *args], check=True, capture_output=True,
                          text=True).stdout.split()


def line_at_caret(text):
    line, _, _ = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    return line


def expect(what, got, wanted):
    if got != wanted:
        fail('%s: %r, expected %r' % (what, got, wanted))


def accessibility_bus_up():
    """Brings up the accessibility bus and its registry before the program starts: a program
    that starts while the bus is still being activated may miss its arrival and never join."""
    desktop = wait_for('the accessibility registry', lambda: pyatspi.Registry.getDesktop(0))
    wait_for('the accessibility registry', lambda: desktop.childCount >= 0 or None)


def start(quorel, sample, log):
    return subprocess.Popen([quorel, sample], stdout=log, stderr=subprocess.STDOUT)


def stop(program):
    program.kill()
    program.wait()


def main():
    quorel, sample, log_path = sys.argv[1:4]
    accessibility_bus_up()
    with open(log_path, 'w') as log:
        program = start(quorel, sample, log)
        try:
            app = find_application(program, log_path, seconds=60)
            if app is None:
                # A program on a loaded machine may still lose the race for the bus; one more
                # start tells that apart from a program that never joins.
                print('screen_reader: the program did not join the accessibility bus in 60 s; '
                      'starting it once more', file=sys.stderr)
                stop(program)
                program = start(quorel, sample, log)
                app = find_application(program, log_path, seconds=90)
            if app is None:
                fail_with_log('the program on the accessibility bus did not appear', log_path)
            read_view_and_preferences(app)
        finally:
            stop(program)


def fail_with_log(message, log_path):
    with open(log_path, errors='replace') as log:
        tail = log.read()[-4000:]
    fail(message + ('; the program printed:\n' + tail if tail.strip() else
                    '; the program printed nothing'))


def find_application(program, log_path, seconds):
    deadline = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < deadline:
        if program.poll() is not None:
            fail_with_log('the program ended with status %d before it joined the '
                          'accessibility bus' % program.returncode, log_path)
        app = application(program.pid)
        if app:
            return app
        while context.iteration(False):
            pass
        time.sleep(0.25)
    return None


def read_view_and_preferences(app):
    window = xdotool('search', '--sync', '--onlyvisible', '--name', 'sample')[0]
    # A click gives the window the keyboard (there is no window manager).
    xdotool('mousemove', '--window', window, '200', '200', 'click', '1')

    def editing_view():
        for node in walk(app):
            if (node.getRole() == pyatspi.ROLE_TEXT and has_state(node, pyatspi.STATE_MULTI_LINE)
                    and has_state(node, pyatspi.STATE_EDITABLE)
                    and has_state(node, pyatspi.STATE_SHOWING)):
                return node
        return None
    view = wait_for('an editable multi-line text', editing_view)
    text = view.queryText()
    print('view: role %s, name %r' % (view.getRoleName(), view.name))
    content = text.getText(0, -1)
    print('text: %r (%d characters)' % (content, text.characterCount))
    if not content.startswith('first line\nsecond line here\nthird line'):
        fail('the view reads %r' % content)

    text.setCaretOffset(0)
    print('caret %d, line %r' % (text.caretOffset, line_at_caret(text)))
    expect('the caret line at the start', line_at_caret(text), 'first line\n')
    text.setCaretOffset(14)
    print('caret %d, line %r' % (text.caretOffset, line_at_caret(text)))
    expect('the caret after setting it to 14', text.caretOffset, 14)
    expect('the caret line', line_at_caret(text), 'second line here\n')
    word, start, end = text.getTextAtOffset(14, pyatspi.TEXT_BOUNDARY_WORD_START)
    print('word at 14: %r [%d, %d)' % (word, start, end))
    xdotool('key', 'Down')
    line = wait_for('the caret on the third line',
                    lambda: line_at_caret(text) if line_at_caret(text).startswith('third')
                    else None, seconds=10)
    print('after Down: caret %d, line %r' % (text.caretOffset, line))

    # Typing is told as it happens: the character inserted and the caret moved on.
    told = []
    pyatspi.Registry.registerEventListener(
        lambda event: told.append((event.type, event.detail1, event.any_data)),
        'object:text-changed:insert', 'object:text-caret-moved')
    caret = text.caretOffset
    xdotool('type', 'Z')
    wanted = ('object:text-changed:insert', caret, 'Z')
    context = GLib.MainContext.default()
    deadline = time.time() + 10
    while time.time() < deadline and not (wanted in told and any(
            kind == 'object:text-caret-moved' and offset == caret + 1
            for kind, offset, _ in told)):
        context.iteration(False)
        time.sleep(0.05)
    print('told after typing Z: %r' % told)
    if wanted not in told:
        fail('typing Z was not told as %r' % (wanted,))
    if not any(kind == 'object:text-caret-moved' and offset == caret + 1
               for kind, offset, _ in told):
        fail('the caret moving to %d was not told' % (caret + 1))

    xdotool('key', 'F8')

    def preferences():
        for node in app:
            if node is not None and node.name == 'Preferences' and \
                    has_state(node, pyatspi.STATE_SHOWING):
                return node
        return None
    dialog = wait_for('the preferences dialog', preferences)
    counts = {}
    unnamed = []
    for node in walk(dialog):
        kind = CONTROLS.get(node.getRole())
        if not kind:
            continue
        counts[kind] = counts.get(kind, 0) + 1
        labelled = any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                       for r in node.getRelationSet())
        # A combo box's name is its text; the label beside it is told as a relation.
        if not node.name.strip() and not (kind == 'combo box' and labelled):
            unnamed.append('%s under %r' % (kind, node.parent.name if node.parent else None))
    print('preferences: ' + ', '.join('%d %s' % (n, kind) for kind, n in sorted(counts.items())))
    xdotool('key', 'Escape')
    if unnamed:
        fail('controls without a name: ' + '; '.join(unnamed))
    if not counts.get('text') or not counts.get('check box') or not counts.get('list'):
        fail('the dialog shows too few controls: %r' % counts)
    print('screen_reader: every control of the preferences dialog has a name')


if __name__ == '__main__':
    main()
