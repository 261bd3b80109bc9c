"""The page's truth (the reading shape the game's web page logs, in page
coordinates) for the scripts that compare the program's readings with it."""


def moved(truth, dx, dy):
    """The truth with every point moved by (dx, dy): the page's top-left
    corner in the window the reading was made of."""
    t = dict(truth)
    t["origin"] = [t["origin"][0] + dx, t["origin"][1] + dy]
    for key in ("pickList", "colorPickList", "claimPoints"):
        t[key] = [[x + dx, y + dy] for x, y in t[key]]
    for key in ("board", "goals"):
        t[key] = [dict(r, x=r["x"] + dx, y=r["y"] + dy) for r in t[key]]
    return t
