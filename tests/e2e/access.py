"""Reading a program back through the accessibility bus (pyatspi).

Import only after the Desktop has started: pyatspi finds its bus when it is
first imported. Controls are found by their control id (AT-SPI's
AccessibleId), as an automation tool would.
"""

import pyatspi

from desktop import wait_for


def application(pid, timeout=5.0):
    """The program's application object, once it has joined the bus."""
    desktop = pyatspi.Registry.getDesktop(0)

    def probe():
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for(f"process {pid} on the accessibility bus", probe, timeout)


def walk(acc):
    """acc and everything under it, depth first."""
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def control_id(acc):
    return acc.get_accessible_id() or ""


def windows(app):
    """The program's top-level windows by their titles."""
    return [w for w in app if w is not None]


def window(app, title, timeout=5.0):
    def probe():
        found = [w for w in windows(app) if w.name == title and "showing" in states(w)]
        return found[-1] if found else None
    return wait_for(f"the window {title!r} on the accessibility bus", probe, timeout)


def controls(root):
    """The controls under root that an id finds, by id (str); ids that
    several controls share (the labels') find none."""
    found = {}
    for acc in walk(root):
        cid = control_id(acc)
        if cid:
            found.setdefault(cid, []).append(acc)
    return {cid: accs[0] for cid, accs in found.items() if len(accs) == 1}


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def role(acc):
    return acc.getRoleName()


def text(acc):
    """What a control shows: the text of an edit (a combo box's edit field
    included), or else its name."""
    if role(acc) == "combo box":
        field = next((a for a in acc if a is not None and role(a) == "text"), None)
        if field is not None:
            acc = field
    try:
        t = acc.queryText()
    except NotImplementedError:
        return acc.name
    return t.getText(0, -1)


def value(acc):
    return acc.queryValue().currentValue


def center(acc):
    x, y, w, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + w // 2, y + h // 2


def extents(acc):
    return tuple(acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


ITEM_ROLES = ("list item", "table cell", "tree item")


def focused_id(root):
    """The id of the control that has the keyboard focus under root (a
    control's inner part counts as the control), or None. Items do not
    count: Qt calls a view's current item focused even when the view has
    no focus."""
    for acc in walk(root):
        if "focused" in states(acc) and role(acc) not in ITEM_ROLES:
            while acc is not None:
                cid = control_id(acc)
                if cid:
                    return cid
                acc = acc.parent
            return ""
    return None


def item_names(acc):
    """The names of the items a list, combo box or tree shows, in order."""
    return [a.name for a in walk(acc) if a is not acc and role(a) in ITEM_ROLES]
