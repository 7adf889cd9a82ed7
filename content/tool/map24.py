#!/usr/bin/env python3
"""Writes the world map's scene description, content/scenes/24-map.xml.

The map is a network of roads, 40 pixels wide, between the squares; all the
rest of the map is wild land the figure cannot enter (invisible terrain
regions covering everything off the roads) inside a solid edge drawn round
the map. Where a cleared area opens the next stretch, pieces stand in the
road, solid, until the area's path reveal or the map's layout moves them
away; bridges appear over some of those places, and seals beside them fade.

Edit the tables below and run this file from the repository's root:
    python3 content/tool/map24.py
"""

import os

SIZE = 1100   # the scene is square
EDGE = 12     # the solid edge round the map
HALF = 20     # half a road's width

# The squares: region ID -> (name, centre). The centre is the figure's
# return position plus 8 (the figure is 16 x 16); each region is 40 x 40
# round it.
SQUARES = {
    0: ("House 01", (233, 893)), 1: ("Field 01", (413, 893)), 2: ("Field 02", (533, 893)),
    3: ("Forest 01", (413, 773)), 4: ("Forest 02", (178, 653)), 5: ("Cave 02", (413, 518)),
    6: ("House 02", (293, 603)), 7: ("Sea 01", (773, 1013)), 8: ("Sea 02", (893, 773)),
    9: ("Town 02", (773, 773)), 10: ("Town 01", (653, 653)), 11: ("Volcano 02", (773, 413)),
    12: ("Volcano 01", (893, 173)), 13: ("Cave 01 Left", (773, 338)), 14: ("Mountain 01", (533, 278)),
    15: ("Mountain 02", (653, 158)), 16: ("Boss 01", (773, 893)), 17: ("Boss 02", (533, 413)),
    18: ("Boss 03", (1013, 413)), 19: ("Boss 04", (653, 23)), 20: ("Item Store", (423, 1048)),
    21: ("Prologue", (303, 998)), 22: ("Hint", (293, 773)), 23: ("Record Store", (893, 653)),
    24: ("Cave 01 Right", (823, 288)), 25: ("Forest 03", (413, 653)), 26: ("Town 03", (653, 773)),
    27: ("Garden", (328, 893)), 28: ("Secret Shop", (178, 698)),
}
# Squares larger than 40 x 40: the Item Store's reaches down its beach to
# the map's edge.
SQUARE_SIZES = {20: (40, SIZE - EDGE - 1028)}
# The kind of marker on each square.
BOSSES = {16, 17, 18, 19}
TOWNS_AND_SHOPS = {9, 10, 26, 20, 22, 23, 28}
STORY = {0, 21, 27}

# The doors: squares of the content's own, beside the squares of the
# areas they belong to, each a temple door (behaviour 892) leading straight
# into a scene that no square of the map leads to. Region ID -> (name,
# centre, scene, the flag of "Game List" that opens it). A door opens only
# with its flag: "Cats Needed" is more than the game's cats, so it is never
# unlocked by pressing. Its keeper (the behaviour's actor, never paused) stands
# above the map, over its door's column: the temple's signs it draws (the cats
# needed at its place, the room's name 180 pixels below it) fall outside the
# map, where no view of the map, paused or not, reaches.
DOORS = {
    29: ("House 02 Main", (293, 543), 25, "Forest 02 Beat"),
    30: ("House 02 Alt", (293, 483), 27, "House 02 Beat"),
    31: ("Boss House Intro", (773, 953), 88, "Boss 01 Beat"),
    32: ("Boss House", (713, 893), 89, "Boss 01 Beat"),
    33: ("Boss04 Intro", (733, 23), 45, "Mountain 02 Beat"),
}
DOOR, DOOR_KEEPER = 8500, 8501
KEEPER_Y = -800   # the keepers' height: its signs end 180 + a line's height below it, still above the map
CATS_NEEDED = 999

# The roads: (from, to), centre lines, each straight across or down, with
# what stands in it, if anything (see PIECES).
ROADS = [
    # The start: the prologue's hill, the temple, the garden, Field 01 and
    # the Item Store.
    ((303, 893), (303, 998)),
    ((233, 893), (413, 893)),
    ((413, 893), (413, 1048)),
    # Field 01 opens the way north to Forest 01 and east to Field 02.
    ((413, 773), (413, 893)),        # pieces 6, 49
    ((413, 893), (533, 893)),        # piece 5
    ((293, 773), (413, 773)),        # Forest 01 to the Hint square
    ((413, 773), (533, 773)),        # Forest 01 to the corner above Field 02
    ((533, 773), (533, 893)),
    # Field 02 or Forest 01 open the way to the towns.
    ((533, 773), (653, 773)),        # piece 12 (bridges 56, 57)
    ((653, 773), (773, 773)),
    ((653, 653), (653, 773)),
    # Field 02 opens the way east to Boss 01 and on to Sea 01.
    ((533, 893), (773, 893)),        # piece 40 (bridge 90)
    ((773, 893), (773, 1013)),
    # Field 02's secret: a shore road from Field 02 to Sea 01.
    ((533, 893), (533, 1013)),       # piece 10
    ((533, 1013), (773, 1013)),
    # Sea 01 opens the shore to the east and up to Sea 02.
    ((773, 1013), (893, 1013)),      # piece 22 (bridge 91)
    ((893, 773), (893, 1013)),
    # Boss 01 opens a road from its square to the sea road.
    ((773, 893), (893, 893)),        # pieces 41, 43 (bridge 54)
    # Sea 02 or Town 01 join Town 02 and Sea 02; Sea 02 opens the Record Store.
    ((773, 773), (893, 773)),        # piece 27
    ((893, 653), (893, 773)),        # piece 23
    # Forest 01 opens the way north to Forest 03 ("Forest 04").
    ((413, 653), (413, 773)),        # pieces 7, 9
    # Forest 01's secret opens the Secret Shop, west of the Hint square.
    ((178, 773), (293, 773)),        # piece 8
    ((178, 698), (178, 773)),
    # Forest 03 opens the way west to Forest 02.
    ((178, 653), (413, 653)),        # piece 51
    # Forest 02 opens House 02 and the way north to Cave 02.
    ((178, 603), (178, 653)),
    ((178, 603), (293, 603)),        # pieces 16, 17
    ((413, 518), (413, 653)),        # piece 39
    # Town 01 opens the road between Forest 03 and Town 01.
    ((413, 653), (653, 653)),        # piece 29
    # Cave 02 opens the way north to Boss 02.
    ((413, 413), (413, 518)),        # piece 20
    ((413, 413), (533, 413)),
    # Cave 02's secret, Town 01's secret and Town 02 each open a way to the
    # crossroads below the volcano road.
    ((413, 518), (653, 518)),        # piece 18
    ((653, 518), (653, 653)),        # pieces 48, 28, 19 (bridge 55)
    ((653, 413), (653, 518)),
    ((773, 518), (773, 773)),        # pieces 44, 26 (bridge 53)
    ((653, 518), (773, 518)),
    # Boss 02 opens the road east from its square.
    ((533, 413), (653, 413)),        # piece 21 (bridge 101)
    ((653, 413), (773, 413)),
    # Volcano 02 opens the caves.
    ((773, 338), (773, 413)),        # piece 37
    ((773, 288), (773, 338)),
    ((773, 288), (823, 288)),
    # Cave 01's secret: from the west cave back to the crossroads.
    ((653, 338), (773, 338)),        # piece 33
    ((653, 338), (653, 413)),
    # Either wing of Cave 01 (or its secret) opens the way to Volcano 01.
    ((823, 173), (823, 288)),        # piece 32
    ((823, 173), (893, 173)),
    # Volcano 01 opens the way to Boss 03.
    ((893, 173), (1013, 173)),       # piece 31
    ((1013, 173), (1013, 413)),
    # Boss 03 opens the way north from Boss 02 to Mountain 01.
    ((533, 278), (533, 413)),        # piece 30
    # Mountain 01 opens the way to Mountain 02, Mountain 02 the peak.
    ((533, 278), (653, 278)),        # piece 35 (bridge 102)
    ((653, 158), (653, 278)),
    ((653, 23), (653, 158)),         # piece 36
    # The doors' spurs: north of House 02, east along the peak.
    ((293, 483), (293, 603)),
    ((653, 23), (733, 23)),
]
# Open ground besides the roads: (x, y, w, h). The Item Store's beach runs
# down to the map's edge, and so does the peak.
GROUND = [(403, 1028, 40, SIZE - EDGE - 1028), (633, EDGE, 40, 23 + HALF - EDGE)]

# Actor types (content/actors/4003-map-panel-and-pieces.xml).
ROCK, ROCK_ACROSS, ROCK_THIN, FLOOD = 4010, 4014, 4015, 4016
BRIDGE, HALF_BRIDGE, SEAL = 4011, 4013, 4017
LEVEL_SQUARE, BOSS_SQUARE, TOWN_SQUARE, STORY_SQUARE = 4012, 4023, 4024, 4025
ROAD, ROAD_ALONG, ROAD_DOWN, RIVER, EDGE_ALONG, EDGE_DOWN = 4018, 4026, 4027, 4019, 4021, 4022

# The pieces the path reveals and the layout address: ID -> (type, x, y,
# what it is). Blocking pieces (rocks and floods) stand in a road; seals and
# bridges are only seen.
PIECES = {
    # Field 01: north and east of its square.
    6: (ROCK_ACROSS, 393, 813, "Field 01: the road north"),
    49: (ROCK_ACROSS, 393, 833, "Field 01: the road north"),
    88: (SEAL, 441, 815, "Field 01"), 89: (SEAL, 369, 835, "Field 01"),
    5: (ROCK, 463, 873, "Field 01: the road east"),
    58: (SEAL, 465, 919, "Field 01"),
    # Field 02 or Forest 01: the ford east of the corner above Field 02.
    12: (FLOOD, 560, 753, "Field 02 or Forest 01: the road to the towns"),
    # Field 02: the ford east of its square; its secret: the shore road.
    40: (FLOOD, 620, 873, "Field 02: the road east"),
    10: (ROCK_ACROSS, 513, 943, "Field 02 SECRET: the shore road"),
    109: (SEAL, 557, 945, "Field 02 SECRET"),
    # Forest 01: north of its square; its secret: west of the Hint square.
    7: (ROCK_ACROSS, 393, 693, "Forest 01: the road north"),
    9: (ROCK_ACROSS, 393, 713, "Forest 01: the road north"),
    81: (SEAL, 437, 705, "Forest 01"),
    8: (ROCK, 226, 753, "Forest 01 SECRET: the road to the Secret Shop"),
    82: (SEAL, 228, 729, "Forest 01 SECRET"), 83: (SEAL, 228, 797, "Forest 01 SECRET"),
    # Forest 03: west of its square.
    51: (ROCK, 330, 633, "Forest 03: the road west"),
    63: (SEAL, 332, 677, "Forest 03"),
    # Forest 02: the road to House 02 and the road north to Cave 02.
    16: (ROCK, 215, 583, "Forest 02: the road to House 02"),
    17: (ROCK, 235, 583, "Forest 02: the road to House 02"),
    39: (ROCK_ACROSS, 393, 576, "Forest 02: the road to Cave 02"),
    80: (SEAL, 227, 559, "Forest 02"),
    # Sea 01: the ford east of its square.
    22: (FLOOD, 810, 993, "Sea 01: the shore road east"),
    # Sea 02 (or Town 01): between Town 02 and Sea 02; Sea 02: the Record Store.
    27: (ROCK, 823, 753, "Sea 02 or Town 01: Town 02 to Sea 02"),
    60: (SEAL, 825, 797, "Sea 02 and Town 01"),
    23: (ROCK_ACROSS, 873, 703, "Sea 02: the road to the Record Store"),
    100: (SEAL, 917, 705, "Sea 02"),
    # Town 01: the road west; its secret: the road north.
    29: (ROCK, 520, 633, "Town 01: the road to Forest 03"),
    59: (SEAL, 522, 609, "Town 01"),
    48: (ROCK_THIN, 633, 562, "Town 01 SECRET: the road north"),
    28: (ROCK_THIN, 633, 578, "Town 01 SECRET: the road north"),
    19: (ROCK_THIN, 633, 594, "Town 01 SECRET: the road north"),
    110: (SEAL, 677, 580, "Town 01 SECRET"),
    # Town 02: the road north.
    44: (ROCK_ACROSS, 753, 690, "Town 02: the road north"),
    26: (ROCK_ACROSS, 753, 710, "Town 02: the road north"),
    99: (SEAL, 797, 702, "Town 02"),
    # Cave 02: the road north; its secret: the road east.
    20: (ROCK_ACROSS, 393, 455, "Cave 02: the road north"),
    86: (SEAL, 437, 457, "Cave 02"), 87: (SEAL, 369, 457, "Cave 02"),
    18: (ROCK, 520, 498, "Cave 02 SECRET: the road east"),
    84: (SEAL, 522, 474, "Cave 02 SECRET"), 85: (SEAL, 522, 542, "Cave 02 SECRET"),
    # Boss 01: the road east of its square.
    41: (ROCK, 823, 873, "Boss 01: the road east"),
    43: (ROCK, 843, 873, "Boss 01: the road east"),
    # Boss 02: the ford east of its square.
    21: (FLOOD, 559, 393, "Boss 02: the road east"),
    # Volcano 02: the road north to the caves.
    37: (ROCK_ACROSS, 753, 366, "Volcano 02: the road to the caves"),
    104: (SEAL, 797, 368, "Volcano 02"), 106: (SEAL, 729, 368, "Volcano 02 and Cave 01 RIGHT"),
    # Cave 01: the road north of the east wing; its secret: west of the west wing.
    32: (ROCK_ACROSS, 803, 220, "Cave 01: the road to Volcano 01"),
    108: (SEAL, 847, 222, "Cave 01 LEFT and Volcano 01"),
    33: (ROCK, 705, 318, "Cave 01 SECRET: the road west"),
    107: (SEAL, 707, 294, "Cave 01 SECRET"),
    # Volcano 01: the road east.
    31: (ROCK, 945, 153, "Volcano 01: the road to Boss 03"),
    103: (SEAL, 947, 129, "Volcano 01"),
    # Boss 03: the road north of Boss 02's square.
    30: (ROCK_ACROSS, 513, 335, "Boss 03: the road to Mountain 01"),
    # Mountain 01: the ford east of its square; Mountain 02: the peak.
    35: (FLOOD, 571, 258, "Mountain 01: the road east"),
    36: (ROCK_ACROSS, 633, 80, "Mountain 02: the road to the peak"),
    105: (SEAL, 677, 82, "Mountain 02"),
    # Bridges, parked beyond the right edge until their reveal puts them
    # at their x (the y is theirs from the start).
    53: (BRIDGE, SIZE, 690, "Town 02: at x 750"),
    54: (BRIDGE, SIZE, 873, "Boss 01: at x 870"),
    55: (BRIDGE, SIZE, 564, "Town 01 SECRET: at x 630"),
    56: (HALF_BRIDGE, SIZE, 753, "Field 02 or Forest 01: at x 540"),
    57: (HALF_BRIDGE, SIZE, 773, "Field 02 or Forest 01: at x 540"),
    90: (BRIDGE, SIZE, 873, "Field 02: at x 620"),
    91: (BRIDGE, SIZE, 993, "Sea 01: at x 810"),
    101: (BRIDGE, SIZE, 393, "Boss 02: at x 559"),
    102: (BRIDGE, SIZE, 258, "Mountain 01: at x 571"),
}
# The torii gates: one beside each area's square, north-east of it on the
# wild land, that shows "Complete" once the area's three cats are found
# (actor type 3404, behaviour "Map Torii Behaviour"). Region -> the cats.
TORII = {
    1: ("Neko01", "Neko02", "Neko03"), 2: ("Neko04", "Neko05", "Neko06"), 3: ("Neko08", "Neko09", "Neko10"),
    4: ("Neko14", "Neko15", "Neko16"), 5: ("Neko36", "Neko37", "Neko38"), 6: ("Neko51", "Neko52", "Neko53"),
    7: ("Neko26", "Neko27", "Neko28"), 8: ("Neko29", "Neko30", "Neko31"), 9: ("Neko20", "Neko21", "Neko22"),
    10: ("Neko17", "Neko18", "Neko19"), 11: ("Neko42", "Neko43", "Neko44"), 12: ("Neko39", "Neko40", "Neko41"),
    14: ("Neko45", "Neko46", "Neko47"), 15: ("Neko48", "Neko49", "Neko50"), 25: ("Neko11", "Neko12", "Neko13"),
    26: ("Neko23", "Neko24", "Neko25"),
}
TORII_TYPE, TORII_SIZE = 3404, 24
# The cat that walks the map with the figure: a map walker (type 672)
# moved by "Map Movement" on the same arrows at the figure's speed. Like the
# pieces it is in group 2 and touches nothing, so it strolls over the wild
# land too, and the figure walks as if it were not there.
COMPANION = (305, 975)

# Rivers under the fords (40 x 120, across the road).
RIVERS = [(560, 713), (620, 833), (810, 953), (559, 353), (571, 218)]


def road_rect(a, b):
    (x1, y1), (x2, y2) = a, b
    assert x1 == x2 or y1 == y2, (a, b)
    return (min(x1, x2) - HALF, min(y1, y2) - HALF, abs(x2 - x1) + 2 * HALF, abs(y2 - y1) + 2 * HALF)


def walkable():
    return [road_rect(a, b) for a, b in ROADS] + GROUND


def inside(rects, x, y):
    return any(rx <= x < rx + w and ry <= y < ry + h for rx, ry, w, h in rects)


def wild_land(rects):
    """The land off the roads inside the edge, as few rectangles as the
    grid of the roads' edges allows."""
    xs = sorted({EDGE, SIZE - EDGE} | {v for r in rects for v in (r[0], r[0] + r[2]) if EDGE < v < SIZE - EDGE})
    ys = sorted({EDGE, SIZE - EDGE} | {v for r in rects for v in (r[1], r[1] + r[3]) if EDGE < v < SIZE - EDGE})
    solid = [[not inside(rects, (xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2) for i in range(len(xs) - 1)]
             for j in range(len(ys) - 1)]
    used = [[False] * (len(xs) - 1) for _ in range(len(ys) - 1)]
    out = []
    for j in range(len(ys) - 1):
        for i in range(len(xs) - 1):
            if not solid[j][i] or used[j][i]:
                continue
            i2 = i
            while i2 + 1 < len(xs) - 1 and solid[j][i2 + 1] and not used[j][i2 + 1]:
                i2 += 1
            j2 = j
            while j2 + 1 < len(ys) - 1 and all(solid[j2 + 1][k] and not used[j2 + 1][k] for k in range(i, i2 + 1)):
                j2 += 1
            for jj in range(j, j2 + 1):
                for k in range(i, i2 + 1):
                    used[jj][k] = True
            out.append((xs[i], ys[j], xs[i2 + 1] - xs[i], ys[j2 + 1] - ys[j]))
    return out


def road_tiles(rects):
    """Tiles along each road: 120 long where the road is that long, the last
    one flush with its end; 40 x 40 along shorter roads."""
    tiles = []
    for x, y, w, h in rects:
        along = w >= h
        length = w if along else h
        piece = 120 if length >= 120 else 40
        kind = (ROAD_ALONG if along else ROAD_DOWN) if piece == 120 else ROAD
        for s in list(range(0, length - piece, piece)) + [length - piece]:
            t = ((x + s, y) if along else (x, y + s)) + (kind,)
            if t not in tiles:
                tiles.append(t)
    return tiles


def main():
    rects = walkable()
    for region, (name, (cx, cy)) in list(SQUARES.items()) + [(r, d[:2]) for r, d in DOORS.items()]:
        assert inside(rects, cx, cy), name
    assert not set(DOORS) & set(SQUARES)
    for piece, (kind, x, y, _) in PIECES.items():
        assert kind in (BRIDGE, HALF_BRIDGE, SEAL) or inside(rects, x + 1, y + 1), piece
    land = wild_land(rects)
    lines = []
    out = lines.append
    out('<?xml version="1.0" encoding="UTF-8"?>')
    out('<!-- Written by content/tool/map24.py: edit its tables and run it, not this file.')
    out('')
    out('     The world map ("Map", 24), 1100 x 1100, no gravity. The player\'s figure')
    out('     (actor 1, type 2379) walks the roads between the 29 squares (regions 0')
    out('     to 28, each 40 x 40 round the place the figure comes back to from that')
    out('     square\'s scene; the Item Store\'s runs down its beach to the edge).')
    out('     Off the roads the wild land is solid (the terrain regions), and a solid')
    out('     edge runs round the map. The information panel (actor 2) opens at the')
    out('     top of the screen over a square. Rocks and floods in the roads hold a')
    out('     way shut until the path reveal or the layout of the area that opens it')
    out('     moves them off the map; seals beside them fade, bridges parked past the')
    out('     right edge come in. Layers: 13 the wild land\'s trees and flowers, 1 the')
    out('     roads and rivers, 0 the pieces, 5 the figures, 12 the figures near the')
    out('     top edge. Scene behaviours: the map\'s')
    out('     events (4000) and its pause menu, "Pause On Map" (461). -->')
    out('<content>')
    out('  <scene id="24" name="Map" depth="0" width="%d" height="%d" tilew="32" tileh="32" gravx="0" gravy="0">' % (SIZE, SIZE))
    out('    <actors>')
    out('      <!-- The player\'s figure: eight-way movement, the camera on it, always simulated. -->')
    out('      <actor aid="1" x="295" y="990" z="5" a="0" group="0" id="2379" c="true">')
    out('        <snippets>')
    out('          <snip enabled="true" id="370">')
    out('            <!-- 150 pixels a second: a tap moves the figure a step, and a square is')
    out('                 crossed in a third of a second. -->')
    for vid, val in [(4, "15"), (5, "up"), (6, "down"), (7, "left"), (8, "right"), (16, "Idle Up"), (17, "Walk Up"),
                     (18, "Idle Down"), (19, "Walk Down"), (20, "Idle Left"), (21, "Walk Left"),
                     (22, "Idle Right"), (23, "Walk Right"), (25, "Walk NE"), (26, "Walk SE"), (27, "Walk SW"),
                     (28, "Walk NW"), (29, "Idle NE"), (1, "Idle NW"), (2, "Idle SE"), (3, "Idle SW")]:
        out('            <value id="%d" val="%s"/>' % (vid, val))
    out('          </snip>')
    out('          <snip enabled="true" id="19"/>')
    out('          <!-- Always Simulate: the figure acts from wherever the map starts it. -->')
    out('          <snip enabled="true" id="11"/>')
    out('        </snippets>')
    out('      </actor>')
    out('      <!-- The information panel (made a heads-up actor by the map). -->')
    out('      <actor aid="2" x="80" y="0" z="12" a="0" group="2" id="4003" c="false"/>')
    out('      <!-- The pieces progress moves. -->')
    for piece in sorted(PIECES):
        kind, x, y, what = PIECES[piece]
        out('      <actor aid="%d" x="%d" y="%d" z="0" a="0" group="2" id="%d" c="false"/> <!-- %s -->'
            % (piece, x, y, kind, what))
    out('      <!-- A marker on every square. -->')
    for region, (name, (cx, cy)) in sorted(SQUARES.items()):
        kind = BOSS_SQUARE if region in BOSSES else TOWN_SQUARE if region in TOWNS_AND_SHOPS else \
            STORY_SQUARE if region in STORY else LEVEL_SQUARE
        out('      <actor aid="%d" x="%d" y="%d" z="0" a="0" group="2" id="%d" c="false"/> <!-- %s -->'
            % (200 + region, cx - 12, cy - 12, kind, name))
    out('      <!-- A torii gate beside each area\'s square: "Complete" once its three cats are found. -->')
    for region, cats in sorted(TORII.items()):
        name, (cx, cy) = SQUARES[region]
        out('      <actor aid="%d" x="%d" y="%d" z="0" a="0" group="2" id="%d" c="true"> <!-- %s -->'
            % (2200 + region, cx + HALF + 4, cy - HALF - 4 - TORII_SIZE, TORII_TYPE, name))
        out('        <snippets><snip enabled="true" id="1039"><value id="1" val="%s"/><value id="2" val="%s"/>'
            '<value id="3" val="%s"/></snip></snippets>' % cats)
        out('      </actor>')
    out('      <!-- The cat walking the map with the figure, on the arrows. -->')
    out('      <actor aid="2300" x="%d" y="%d" z="5" a="0" group="2" id="672" c="true">' % COMPANION)
    out('        <snippets><snip enabled="true" id="369"><value id="1" val="left"/><value id="2" val="right"/>'
        '<value id="3" val="up"/><value id="4" val="down"/><value id="13" val="15"/></snip>'
        '<snip enabled="true" id="11"/></snippets>')
    out('      </actor>')
    out('      <!-- The doors: each picture on its square, its keeper above the map. -->')
    for region, (name, (cx, cy), scene, flag) in sorted(DOORS.items()):
        out('      <actor aid="%d" x="%d" y="%d" z="0" a="0" group="2" id="%d" c="false"/> <!-- %s -->'
            % (2000 + region, cx - 12, cy - 12, DOOR, name))
        out('      <actor aid="%d" x="%d" y="%d" z="0" a="0" group="2" id="%d" c="true"> <!-- %s: opens with "%s" -->'
            % (2100 + region, cx - 12, KEEPER_Y, DOOR_KEEPER, name, flag))
        out('        <snippets>')
        out('          <snip enabled="true" id="892"><value id="1" val="1"/><value id="2" val="%d"/><value id="4" val="%d"/>'
            '<value id="5" val="%d"/><value id="6" val="%s"/><value id="7" val="%d"/><value id="8" val="%d"/>'
            '<value id="10" val="1"/></snip>' % (region, CATS_NEEDED, scene, flag, region, 2000 + region))
        out('          <snip enabled="true" id="11"/>')
        out('        </snippets>')
        out('      </actor>')
    out('      <!-- The roads. -->')
    aid = 300
    for x, y, kind in road_tiles(rects):
        out('      <actor aid="%d" x="%d" y="%d" z="1" a="0" group="2" id="%d" c="false"/>' % (aid, x, y, kind))
        aid += 1
    out('      <!-- The rivers under the fords. -->')
    aid = max(aid, 600)
    for x, y in RIVERS:
        out('      <actor aid="%d" x="%d" y="%d" z="1" a="0" group="2" id="%d" c="false"/>' % (aid, x, y, RIVER))
        aid += 1
    out('      <!-- The edge of the map, solid. -->')
    for x, y, kind in [(0, 0, EDGE_ALONG), (0, SIZE - EDGE, EDGE_ALONG), (0, EDGE, EDGE_DOWN),
                       (SIZE - EDGE, EDGE, EDGE_DOWN)]:
        out('      <actor aid="%d" x="%d" y="%d" z="0" a="0" group="1" id="%d" c="false"/>' % (aid, x, y, kind))
        aid += 1
    out('    </actors>')
    out('    <snippets>')
    out('      <!-- Map Events -->')
    out('      <snip enabled="true" id="4000"/>')
    out('      <!-- Pause On Map: enter opens the menu (resume, back to the title, full screen). -->')
    out('      <snip enabled="true" id="461"/>')
    out('    </snippets>')
    out('    <regions>')
    for region, (name, (cx, cy)) in sorted(SQUARES.items()):
        w, h = SQUARE_SIZES.get(region, (40, 40))
        out('      <region type="box" id="%d" name="%s" x="%d" y="%d" w="%d" h="%d"/>' % (region, name, cx - 20, cy - 20, w, h))
    for region, (name, (cx, cy), scene, flag) in sorted(DOORS.items()):
        out('      <region type="box" id="%d" name="%s Door" x="%d" y="%d" w="40" h="40"/>' % (region, name, cx - 20, cy - 20))
    out('    </regions>')
    out('    <!-- The wild land off the roads: solid, seen as the map\'s green. -->')
    out('    <terrainRegions>')
    for n, (x, y, w, h) in enumerate(land):
        out('      <terrainRegion type="box" id="%d" name="Wild %d" group="1" x="%d" y="%d" w="%d" h="%d" r="46" g="90" b="48"/>'
            % (n, n, x, y, w, h))
    out('    </terrainRegions>')
    out('    <layers>')
    out('      <color-bg red="46" green="90" blue="48"/>')
    out('      <layer id="12" name="Summit" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="normal"/>')
    out('      <layer id="5" name="Figures" order="1" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="normal"/>')
    out('      <layer id="0" name="Map" order="2" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="normal"/>')
    out('      <layer id="1" name="Roads" order="3" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="normal"/>')
    # The wild land's trees, bushes and flowers under the roads (background 12620, a patch repeated across the map).
    out('      <background id="13" name="Wild Land" order="4" scrollFactorX="1" scrollFactorY="1" opacity="100" '
        'blendMode="normal" rid="12620" customScrollFactor="true"/>')
    out('    </layers>')
    out('  </scene>')
    out('</content>')
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, '..', 'scenes', '24-map.xml'), 'w') as f:
        f.write('\n'.join(lines) + '\n')
    print('%d road tiles, %d pieces, %d land regions' % (len(road_tiles(rects)), len(PIECES), len(land)))


# What each flag of "Game List" moves off the map (the layout from
# progress), for the check below.
CLEARS = {
    "Field 01 Beat": {6, 5, 49, 89, 88, 58}, "Field 02 Beat": {12, 40}, "Field 02 SECRET": {10, 109},
    "Forest 01 Beat": {7, 9, 81, 12}, "Forest 01 SECRET": {8, 82, 83}, "Forest 02 Beat": {17, 16, 39, 80},
    "Forest 03 Beat": {51, 63}, "Sea 01 Beat": {22}, "Sea 02 Beat": {23, 27, 100, 60},
    "Cave 01 LEFT": {32, 108}, "Cave 01 RIGHT": {32, 106}, "Cave 01 SECRET": {33, 32, 107},
    "Cave 02 Beat": {20, 86, 87}, "Cave 02 SECRET": {18, 85, 84}, "Town 01 Beat": {27, 29, 59, 60},
    "Town 01 SECRET": {48, 28, 19, 110}, "Town 02 Beat": {44, 26, 99}, "Volcano 01 Beat": {31, 103, 108},
    "Volcano 02 Beat": {37, 104, 106}, "Mountain 01 Beat": {35}, "Mountain 02 Beat": {36, 105},
    "Boss 01 Beat": {41, 43}, "Boss 02 Beat": {21}, "Boss 03 Beat": {30},
    "House 02 Beat": set(),
}
SIZES = {ROCK: (20, 40), ROCK_ACROSS: (40, 20), ROCK_THIN: (40, 16), FLOOD: (40, 40)}
FIGURE = 16


def reachable(flags):
    """The squares the figure reaches from the start with these flags, and
    the doors it reaches that these flags open."""
    from collections import deque
    rects = walkable()
    cleared = set().union(*(CLEARS[f] for f in flags)) if flags else set()
    solid = wild_land(rects) + [(0, 0, SIZE, EDGE), (0, SIZE - EDGE, SIZE, EDGE), (0, 0, EDGE, SIZE),
                                (SIZE - EDGE, 0, EDGE, SIZE)]
    for piece, (kind, x, y, _) in PIECES.items():
        if kind in SIZES and piece not in cleared:
            solid.append((x, y) + SIZES[kind])
    # Top-left positions the figure cannot take.
    blocked = [bytearray(SIZE) for _ in range(SIZE)]
    for x, y, w, h in solid:
        x0, x1 = max(0, x - FIGURE + 1), min(SIZE, x + w)
        for row in range(max(0, y - FIGURE + 1), min(SIZE, y + h)):
            blocked[row][x0:x1] = b'\x01' * (x1 - x0)
    start = (295, 990)
    seen = {start}
    todo = deque([start])
    while todo:
        x, y = todo.popleft()
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= nx < SIZE and 0 <= ny < SIZE and not blocked[ny][nx] and (nx, ny) not in seen:
                seen.add((nx, ny))
                todo.append((nx, ny))
    out = set()
    for region, (name, (cx, cy)) in list(SQUARES.items()) + [(r, (d[0] + " Door", d[1])) for r, d in DOORS.items()
                                                         if d[3] in flags]:
        # On the square: the figure's box overlaps the region's.
        if any(abs(x + 8 - cx) < 28 and abs(y + 8 - cy) < 28 for x, y in seen):
            out.add(name)
    return out


def check():
    stages = [
        [], ["Field 01 Beat"], ["Field 02 Beat"], ["Forest 01 Beat"], ["Field 02 SECRET"], ["Forest 01 SECRET"],
        ["Forest 03 Beat"], ["Forest 02 Beat"], ["House 02 Beat"], ["Sea 01 Beat"], ["Sea 02 Beat"], ["Boss 01 Beat"],
        ["Town 01 Beat"], ["Town 02 Beat"], ["Cave 02 Beat"], ["Cave 02 SECRET"], ["Town 01 SECRET"],
        ["Boss 02 Beat"], ["Volcano 02 Beat"], ["Cave 01 LEFT"], ["Cave 01 SECRET"], ["Volcano 01 Beat"],
        ["Boss 03 Beat"], ["Mountain 01 Beat"], ["Mountain 02 Beat"],
    ]
    flags, before = [], set()
    for stage in stages:
        flags += stage
        now = reachable(flags)
        print("%-18s +%s" % (stage[0] if stage else "new game", sorted(now - before)))
        assert before <= now
        before = now


if __name__ == '__main__':
    import sys
    check() if sys.argv[1:] == ['--check'] else main()
