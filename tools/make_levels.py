#!/usr/bin/env python3
"""Writes the first spring levels as Tiled 1.8 maps (assets/LevelObject/Level<N>.tmj).

The maps are ordinary Tiled files: open them in Tiled to edit, or change the
layouts below and run this again. Tiles are 32 px, one world unit; world y is
worldTop (6) minus the pixel y / 32, so row r spans y from 6 - r down to 5 - r.
The ground's top is row 9 (y = -3).
"""
import json
import os
import sys

TILE = 32
HEIGHT = 16
WORLD_TOP = 6
GROUND_ROW = 9          # top row of the ground: y = -3
GROUND_ROWS = 3         # the ground is three tiles deep

# Tile ids + 1 (the tileset starts at gid 1), in the generated tileset's order.
GROUND_TOP, GROUND_FILL, BRICK, BONUS, USED, PLATFORM, PIPE, DECOR, HIDDEN, \
    PIPE_TL, PIPE_TR, PIPE_BL, PIPE_BR = range(1, 14)


def px(x):
    return x * TILE


def py(y):
    """World y to pixel y."""
    return (WORLD_TOP - y) * TILE


class Level:
    def __init__(self, width):
        self.width = width
        self.ground = [0] * (width * HEIGHT)
        self.platform = [0] * (width * HEIGHT)
        self.decor = [0] * (width * HEIGHT)
        self.next_id = 1
        self.groups = []
        self.map_hidden = -2

    def put(self, layer, col, row, gid):
        if 0 <= col < self.width and 0 <= row < HEIGHT:
            layer[row * self.width + col] = gid

    def fill_ground(self, pits):
        for col in range(self.width):
            if any(a <= col < a + w for a, w in pits):
                continue
            self.put(self.ground, col, GROUND_ROW, GROUND_TOP)
            for r in range(1, GROUND_ROWS):
                self.put(self.ground, col, GROUND_ROW + r, GROUND_FILL)

    def pipe(self, col, height):
        top = GROUND_ROW - height
        self.put(self.ground, col, top, PIPE_TL)
        self.put(self.ground, col + 1, top, PIPE_TR)
        for r in range(top + 1, GROUND_ROW):
            self.put(self.ground, col, r, PIPE_BL)
            self.put(self.ground, col + 1, r, PIPE_BR)

    def stairs(self, col, steps, down=False):
        for i in range(steps):
            h = steps - i if down else i + 1
            for r in range(GROUND_ROW - h, GROUND_ROW):
                self.put(self.ground, col + i, r, BRICK)

    def platform_row(self, col, length, row):
        for c in range(col, col + length):
            self.put(self.platform, c, row, PLATFORM)

    def bushes(self, cols):
        for c in cols:
            self.put(self.decor, c, GROUND_ROW - 1, DECOR)

    def obj(self, name, type_, x, y, props=None, w=0, h=0):
        o = {"id": self.next_id, "name": name, "type": type_, "x": px(x), "y": py(y),
             "width": w * TILE, "height": h * TILE, "rotation": 0, "visible": True}
        if w == 0 and h == 0:
            o["point"] = True
        if props:
            o["properties"] = props
        self.next_id += 1
        return o

    def group(self, name, objects, props=None):
        g = {"type": "objectgroup", "name": name, "objects": objects, "draworder": "topdown",
             "opacity": 1, "visible": True, "x": 0, "y": 0}
        if props:
            g["properties"] = props
        self.groups.append(g)

    def wall(self, col, top_row, bottom_row):
        for r in range(top_row, bottom_row + 1):
            self.put(self.ground, col, r, BRICK)

    def tmj(self):
        def tiles(name, data, lid):
            return {"type": "tilelayer", "id": lid, "name": name, "width": self.width, "height": HEIGHT,
                    "data": data, "opacity": 1, "visible": True, "x": 0, "y": 0}
        layers = [tiles("decor", self.decor, 1), tiles("ground", self.ground, 2),
                  tiles("platform", self.platform, 3)]
        for i, g in enumerate(self.groups):
            g["id"] = 4 + i
            layers.append(g)
        return {
            "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
            "renderorder": "right-down", "compressionlevel": -1, "infinite": False,
            "width": self.width, "height": HEIGHT, "tilewidth": TILE, "tileheight": TILE,
            "nextlayerid": 4 + len(self.groups), "nextobjectid": self.next_id,
            "properties": [
                {"name": "typeMap", "type": "int", "value": 6},
                {"name": "mapHidden", "type": "int", "value": self.map_hidden},
                {"name": "worldTop", "type": "float", "value": WORLD_TOP},
            ],
            "tilesets": [{
                "firstgid": 1, "name": "tiles_spring", "image": "tiles_spring.png",
                "imagewidth": 256, "imageheight": 64, "tilewidth": TILE, "tileheight": TILE,
                "tilecount": 13, "columns": 8, "margin": 0, "spacing": 0}],
            "layers": layers,
        }


def prop(name, type_, value):
    return {"name": name, "type": type_, "value": value}


GROUND_Y = -3.0
STAND_Y = -2.5      # a marker standing on the ground
FLY_Y = -1.5        # a flyer's low point: it flies two units up from there
ENEMY_Y = -2.65     # an enemy standing on the ground (its feet 0.35 below; a walker that
                    # drops onto the ground from higher up falls fast enough to be knocked off)
BLOCK_Y = -0.5      # blocks two tiles above the ground


# The camera centres on the hero from the first frame and never looks left of
# where it starts, so the course begins this far in: the start's view shows
# ground from the map's left edge.
LEAD_IN = 6
START_X = 9.5


ITEM_Y = -2.2       # coins and stars at the hero's height on the ground


# Secret areas. A hidden area (kind 8) is one walled screen right of the
# castle: the hero drops in at its left, takes its coins and leaves by the
# exit pipe at its right; he comes back out of a pipe further on in the main
# course. The entrance and return pipes are two of the level's own pipes.
HIDDEN_MAP = 8
ROOM_GAP = 10       # from the castle to the room's left wall
ROOM_WIDTH = 18     # inside the walls: one screen
MARKER = "HiddenBonusLevel"
FALL, ENTER, SPAWN, EXIT = 0, 1, 2, 3
HERO_STAND = 0.35   # the hero's position above what he stands on


def pipe_top(height):
    return GROUND_Y + height


def add_hidden_room(lv, o, pipes, castle, secret, coins, stars):
    """Walls, floor coins, exit pipe and the four markers; returns the marker objects."""
    left = castle + ROOM_GAP            # the left wall's column (castle is already offset)
    right = left + ROOM_WIDTH + 1       # the right wall's column
    lv.wall(left, 0, GROUND_ROW - 1)
    lv.wall(right, 0, GROUND_ROW - 1)
    exit_col = right - 4
    lv.pipe(exit_col, 2)
    heights = dict(pipes)
    enter_col, spawn_col = secret["enter"] + o, secret["spawn"] + o
    markers = [
        lv.obj("secretFall", MARKER, left + 3.5, 0, [prop("hiddenType", "int", FALL)]),
        lv.obj("secretEnter", MARKER, enter_col + 1, pipe_top(heights[enter_col]), [prop("hiddenType", "int", ENTER)]),
        lv.obj("secretSpawn", MARKER, spawn_col + 1, pipe_top(heights[spawn_col]) + HERO_STAND,
               [prop("hiddenType", "int", SPAWN)]),
        lv.obj("secretExit", MARKER, exit_col + 1, pipe_top(2), [prop("hiddenType", "int", EXIT)]),
        lv.obj("secretCentre", "posCenterHiddenMap", left + (ROOM_WIDTH + 1) / 2, 0),
    ]
    # Two rows of coins over the floor and an arch of them under the ceiling.
    coins.extend(c for c in range(left + 5, exit_col - 1) if not (secret.get("star") and c == left + 9))
    stars.extend([left + 9] if secret.get("star") else [])
    return markers, [(c + 0.5, ITEM_Y + 1.2) for c in range(left + 6, exit_col - 2, 2)]


# The other kinds are a longer stretch right of the castle that the camera
# follows through: under hidden (3) and under water (2) are entered by a
# pipe like the hidden room; the sky (4) by the balloon out of a block, and
# left by walking into the exit pipe at its end ("trunkExit").
UNDER_WATER_MAP, UNDER_HIDDEN_MAP, SKY_MAP = 2, 3, 4
AREA_LENGTH = 44
X_KEEP = 6.2        # the camera stops this far short of the right limit


def area_right(castle):
    return castle + ROOM_GAP + AREA_LENGTH + 1


def water_surface(lv, left, right):
    """A row of blocks just over the view's top between the walls: the hero
    swims up to it and no higher, never over a wall."""
    for c in range(left, right + 1):
        lv.put(lv.ground, c, 0, BRICK)


def add_long_area(lv, o, pipes, castle, secret, coins, stars):
    """The walled stretch, its coins, exit and markers; returns (markers, high coins)."""
    kind = secret["kind"]
    left = castle + ROOM_GAP
    right = area_right(castle)
    lv.wall(left, 0, GROUND_ROW - 1)
    lv.wall(right, 0, GROUND_ROW - 1)
    if kind == UNDER_WATER_MAP:
        water_surface(lv, left, right)
    exit_col = right - 6
    lv.pipe(exit_col, 2)
    heights = dict(pipes)
    spawn_col = secret["spawn"] + o
    markers = [
        lv.obj("secretFall", MARKER, left + 3.5, 0, [prop("hiddenType", "int", FALL)]),
        lv.obj("secretSpawn", MARKER, spawn_col + 1, pipe_top(heights[spawn_col]) + HERO_STAND,
               [prop("hiddenType", "int", SPAWN)]),
    ]
    if kind == SKY_MAP:
        # The exit box covers the pipe (a rectangle's x, y is its top left), so walking
        # into its side or standing on it both touch it.
        markers.append(lv.obj("secretExit", "trunkExit", exit_col, GROUND_Y + 2, w=2, h=2))
    else:
        markers += [
            lv.obj("secretEnter", MARKER, secret["enter"] + o + 1, pipe_top(heights[secret["enter"] + o]),
                   [prop("hiddenType", "int", ENTER)]),
            lv.obj("secretExit", MARKER, exit_col + 1, pipe_top(2), [prop("hiddenType", "int", EXIT)]),
        ]
    # Low blocks to hop over on the way, coins along the floor and in arches.
    for c in secret.get("steps", ()):
        lv.stairs(left + c, 1)
    steps = {left + c for c in secret.get("steps", ())}
    coins.extend(c for c in range(left + 6, exit_col - 2) if c not in steps and c % 2 == 0)
    if secret.get("star"):
        stars.append(left + 21)
    high = [(c + 0.5, ITEM_Y + 2.5) for c in range(left + 8, exit_col - 4, 3)]
    return markers, high


def build(width, pits, pipes, stairs, platforms, bushes, bonus, hidden, bricks, enemies, revives,
          checkpoint, finish, castle, coins=(), stars=(), secret=None, things=()):
    o = LEAD_IN
    pits = [(a + o, w) for a, w in pits]
    pipes = [(c + o, h) for c, h in pipes]
    stairs = [(c + o, n, d) for c, n, d in stairs]
    platforms = [(c + o, n, r) for c, n, r in platforms]
    bushes = [c + o for c in bushes] + [2, 7]
    bonus = [(c + o, y, k) for c, y, k in bonus]
    hidden = [(c + o, y, k) for c, y, k in hidden]
    coins = [c + o for c in coins]
    stars = [c + o for c in stars]
    bricks = [(c + o, y, s, b) for c, y, s, b in bricks]
    # An enemy is (kind, x) standing on the ground, or (kind, x, y).
    enemies = [(e[0], e[1] + o, e[2] if len(e) > 2 else ENEMY_Y) for e in enemies]
    revives = [x + o for x in revives]
    checkpoint, finish, castle = checkpoint + o, finish + o, castle + o
    # The camera stops once its view reaches a unit past the right limit (or, on a
    # narrow screen, X_KEEP short of it); in a long secret area the limit stands a
    # unit inside the area's right edge, so the view ends with the area's right wall.
    limit_x = width - 3
    if secret and secret["kind"] != HIDDEN_MAP:
        limit_x = area_right(castle)
    lv = Level(width)
    lv.fill_ground(pits)
    for col, h in pipes:
        lv.pipe(col, h)
    for col, steps, down in stairs:
        lv.stairs(col, steps, down)
    for col, length, row in platforms:
        lv.platform_row(col, length, row)
    lv.bushes(bushes)

    markers = [
        lv.obj("start", "start", START_X, STAND_Y),
        lv.obj("limitLeft", "limit", 0.5, STAND_Y, [prop("isMax", "bool", False)]),
        # The camera stops xXX short of the right limit; the view then still ends on the map.
        lv.obj("limitRight", "limit", limit_x, STAND_Y, [prop("isMax", "bool", True)]),
        lv.obj("checkPoint", "checkpoint", checkpoint, 0, w=1, h=3),
        lv.obj("finish", "finish", finish + 0.5, GROUND_Y),
        lv.obj("castle", "castle", castle + 0.5, GROUND_Y),
    ]
    high_coins = []
    if secret:
        lv.map_hidden = secret["kind"]
        if secret["kind"] == HIDDEN_MAP:
            room, high_coins = add_hidden_room(lv, o, pipes, castle, secret, coins, stars)
        else:
            room, high_coins = add_long_area(lv, o, pipes, castle, secret, coins, stars)
        markers += room
    lv.group("markers", markers)
    lv.group("enemies", [lv.obj(kind, kind, x + 0.5, y) for kind, x, y in enemies],
             [prop("component", "string", "LoadTiledEnemy")])
    lv.group("items", [lv.obj("coin", "coin", c + 0.5, ITEM_Y) for c in coins] +
             [lv.obj("coin", "coin", x, y) for x, y in high_coins] +
             [lv.obj("star", "levelStar", c + 0.5, ITEM_Y) for c in stars])
    lv.group("bonusBlocks", [lv.obj("bonus", "block", c + 0.5, y, [prop("bonus", "string", k)])
                             for c, y, k in bonus],
             [prop("component", "string", "LoadBonusBlocks"), prop("objType", "int", 0)])
    lv.group("hiddenBlocks", [lv.obj("hidden", "block", c + 0.5, y, [prop("bonus", "string", k)])
                              for c, y, k in hidden],
             [prop("component", "string", "LoadBonusBlocks"), prop("objType", "int", 1)])
    brick_objs = []
    for c, y, sprite, bonus_kind in bricks:
        props = [prop("mapObjType", "string", str(sprite))]
        if bonus_kind:
            props.append(prop("mapObjHealth", "string", bonus_kind))
        brick_objs.append(lv.obj("brick", "block", c + 0.5, y, props))
    lv.group("destroyableBlocks", brick_objs,
             [prop("component", "string", "LoadBonusBlocks"), prop("objType", "int", 2)])
    lv.group("revivePoints", [lv.obj("revive", "revive", x + 0.5, STAND_Y) for x in revives],
             [prop("component", "string", "LoadRevivalPos")])
    # Platforms, hazards and traps: (kind, x, y) or (kind, x, y, {property: value}), x
    # from the course's start like everything else; the kind is the level-file type.
    if things:
        lv.group("furniture", [thing(lv, o, t) for t in things])
    return lv


def thing(lv, o, t):
    """One platform, hazard or trap. Its properties may hold `path` (an open polyline) or
    `loop` (a closed polygon): points (dx, dy) in world units from the thing's own point,
    for the kinds that run along waypoints (saw, trapRectangle, train)."""
    values = dict(t[3]) if len(t) > 3 else {}
    points, shape = None, None
    for key, tiled in (("path", "polyline"), ("loop", "polygon")):
        if key in values:
            points, shape = values.pop(key), tiled
    o_ = lv.obj(t[0], t[0], t[1] + o, t[2], thing_props(values))
    if points:
        o_.pop("point", None)
        o_[shape] = [{"x": dx * TILE, "y": -dy * TILE} for dx, dy in points]
    return o_


def thing_props(values):
    def kind(v):
        if isinstance(v, bool):
            return "bool"
        if isinstance(v, int):
            return "int"
        return "float" if isinstance(v, float) else "string"
    return [prop(k, kind(v), v) for k, v in values.items()]


LEVELS = {
    # Level 1: gentle. The first obstacle is a pipe two tiles high, pits are two wide.
    # Its hidden room: in by the first pipe, back out of the tall one at 66.
    1: dict(width=191,
            pits=[(42, 2), (90, 2), (118, 2)],
            pipes=[(18, 2), (30, 2), (66, 3)],
            stairs=[(134, 3, False)],
            platforms=[(50, 4, 7), (76, 6, 6), (100, 3, 7)],
            bushes=[6, 12, 25, 37, 58, 83, 110, 128],
            bonus=[(10, BLOCK_Y, "mush"), (24, BLOCK_Y, "coin"), (52, -3.5 + 5, "coin"), (78, 2.5, "star")],
            hidden=[(60, BLOCK_Y, "coin")],
            coins=[4, 5, 6, 36, 37, 38, 112, 113, 114],
            stars=[14, 126],
            bricks=[(9, BLOCK_Y, 0, ""), (11, BLOCK_Y, 0, ""), (23, BLOCK_Y, 0, "coin"),
                    (25, BLOCK_Y, 0, "")],
            secret=dict(kind=HIDDEN_MAP, enter=18, spawn=66, star=True),
            enemies=[("walker", 26), ("walker", 48), ("turtle", 60), ("walker", 72), ("walker", 108),
                     ("walker", 124)],
            revives=[40, 88, 116],
            checkpoint=80, finish=145, castle=152),
    # Level 2: wider pits, a second stair and more enemies.
    # Its hidden room: in by the first pipe, back out of the one at 84.
    2: dict(width=212,
            pits=[(30, 3), (64, 2), (98, 3), (140, 3)],
            pipes=[(20, 2), (46, 3), (84, 3), (120, 2)],
            stairs=[(56, 3, False), (59, 3, True), (150, 4, False)],
            platforms=[(29, 5, 6), (70, 4, 6), (97, 5, 7), (128, 6, 5)],
            bushes=[5, 14, 38, 52, 77, 90, 110, 135, 160],
            bonus=[(12, BLOCK_Y, "magnet"), (36, BLOCK_Y, "coin"), (72, 2.5, "diamond"), (112, BLOCK_Y, "mush"),
                   (130, 3.5, "coin")],
            hidden=[(40, BLOCK_Y, "star"), (114, BLOCK_Y, "coin")],
            coins=[8, 9, 10, 16, 17, 18, 24, 25, 26, 104, 105, 106],
            stars=[10, 124],
            secret=dict(kind=HIDDEN_MAP, enter=20, spawn=84, star=True),
            bricks=[(11, BLOCK_Y, 0, ""), (13, BLOCK_Y, 0, ""), (35, BLOCK_Y, 0, "coin"),
                    (37, BLOCK_Y, 0, ""), (111, BLOCK_Y, 0, "mush"), (113, BLOCK_Y, 0, "")],
            enemies=[("walker", 16), ("walker", 26), ("frog", 36), ("turtle", 42), ("walker", 52), ("walker", 78),
                     ("turtle", 92), ("walker", 106), ("walker", 116), ("bird", 124, FLY_Y), ("turtle", 134),
                     ("walker", 156)],
            revives=[28, 62, 96, 138],
            checkpoint=88, finish=166, castle=173),
    # Level 3: the longest; platforms over the widest pits.
    # Its hidden room: in by the pipe at 40, back out of the one at 108.
    3: dict(width=227,
            pits=[(24, 3), (50, 3), (86, 4), (122, 3), (158, 4)],
            pipes=[(16, 3), (40, 2), (70, 3), (108, 3), (140, 2)],
            stairs=[(60, 4, False), (64, 4, True), (172, 4, False)],
            platforms=[(23, 5, 6), (49, 5, 6), (85, 6, 7), (94, 4, 5), (121, 5, 6), (157, 6, 7)],
            bushes=[6, 12, 32, 46, 78, 100, 115, 134, 150, 168],
            bonus=[(10, BLOCK_Y, "diamond"), (34, BLOCK_Y, "mush"), (96, 3.5, "coin"), (130, BLOCK_Y, "star"),
                   (146, BLOCK_Y, "magnet")],
            hidden=[(36, BLOCK_Y, "mush"), (132, BLOCK_Y, "diamond")],
            coins=[4, 5, 6, 30, 31, 32, 100, 101, 102],
            stars=[13, 136],
            secret=dict(kind=HIDDEN_MAP, enter=40, spawn=108, star=True),
            bricks=[(9, BLOCK_Y, 0, ""), (11, BLOCK_Y, 0, "coin"), (33, BLOCK_Y, 0, ""),
                    (35, BLOCK_Y, 0, "star"), (129, BLOCK_Y, 0, ""), (131, BLOCK_Y, 0, "diamond")],
            enemies=[("frog", 14), ("walker", 20), ("walker", 30), ("turtle", 44), ("walker", 56), ("walker", 74),
                     ("turtle", 80), ("walker", 100), ("walker", 104), ("turtle", 114), ("jumper", 118),
                     ("walker", 128), ("walker", 136), ("bird", 144, FLY_Y), ("turtle", 150), ("walker", 166)],
            revives=[22, 48, 84, 120, 156],
            checkpoint=104, finish=183, castle=188),
    # Level 4: its under-hidden stretch, in by the first pipe, out of the one at 60.
    # A rising platform past the return pipe, a crumbling bridge over the second pit and a
    # trampoline after it, a sliding platform over the third pit, a saw past the stair.
    4: dict(width=211,
            pits=[(40, 2), (78, 3), (83, 1), (112, 2)],
            pipes=[(16, 2), (30, 3), (60, 2), (96, 3)],
            stairs=[(126, 3, False)],
            platforms=[(39, 4, 6), (77, 5, 6), (104, 3, 7)],
            bushes=[6, 12, 24, 36, 52, 70, 88, 102, 120],
            bonus=[(10, BLOCK_Y, "coin"), (22, BLOCK_Y, "mush"), (86, 2.5, "coin"), (118, BLOCK_Y, "star")],
            hidden=[(50, BLOCK_Y, "coin")],
            coins=[4, 5, 6, 34, 35, 36, 66, 67, 68, 106, 107, 108],
            stars=[12, 122],
            bricks=[(9, BLOCK_Y, 0, ""), (11, BLOCK_Y, 0, ""), (21, BLOCK_Y, 0, ""), (23, BLOCK_Y, 0, "coin")],
            enemies=[("walker", 26), ("walker", 46), ("turtle", 56), ("walker", 70), ("frog", 90), ("walker", 102),
                     ("walker", 120)],
            revives=[36, 74, 108],
            checkpoint=68, finish=138, castle=145,
            secret=dict(kind=UNDER_HIDDEN_MAP, enter=16, spawn=60, star=True, steps=(14, 28)),
            things=[("movingPlatform", 74, -1.2),
                    ("crumblingBlock", 78.5, -3.2), ("crumblingBlock", 79.5, -3.2), ("crumblingBlock", 80.5, -3.2),
                    ("trampoline", 83.5, -3.2),
                    ("movingPlatform", 109, 0.4, {"typePlaform": 2, "posX": float(117 + LEAD_IN)}),
                    ("saw", 133, -0.3, {"path": [(0, 0), (0, 2.8)], "speedMove": 2.0})]),
    # Level 5: a zigzag lift by the second pipe, a train over the wide pit, a rectangle
    # trap circling over the road, a shuttle over the third pit, a wheel and an elevator
    # above the road after it. Its hidden room: in by the first pipe, back out of the one at 50.
    5: dict(width=238,
            pits=[(34, 3), (70, 5), (104, 4), (140, 3), (170, 3)],
            pipes=[(18, 2), (50, 3), (90, 3), (124, 2)],
            stairs=[(180, 4, False)],
            platforms=[(33, 5, 6), (139, 5, 6), (169, 5, 7)],
            bushes=[6, 12, 26, 44, 62, 84, 98, 116, 132, 150, 164],
            bonus=[(10, BLOCK_Y, "coin"), (26, BLOCK_Y, "mush"), (58, 3.5, "coin"), (130, BLOCK_Y, "star")],
            hidden=[(46, BLOCK_Y, "coin"), (156, BLOCK_Y, "diamond")],
            coins=[4, 5, 6, 28, 29, 30, 64, 65, 66, 112, 113, 114, 152, 153, 154],
            stars=[14, 160],
            bricks=[(9, BLOCK_Y, 0, ""), (11, BLOCK_Y, 0, ""), (25, BLOCK_Y, 0, ""), (27, BLOCK_Y, 0, "coin")],
            enemies=[("walker", 24), ("walker", 40), ("turtle", 46), ("frog", 62), ("walker", 82), ("walker", 98),
                     ("turtle", 110), ("bird", 128, FLY_Y), ("walker", 134), ("jumper", 148), ("walker", 158),
                     ("turtle", 166), ("walker", 176)],
            revives=[32, 68, 102, 138, 168],
            checkpoint=94, finish=192, castle=199,
            secret=dict(kind=HIDDEN_MAP, enter=18, spawn=50, star=True),
            things=[("zigzag", 57, -1.2),
                    ("train", 70.6, -3.35, {"path": [(0, 0), (3.2, 0)]}),
                    ("trapRectangle", 96, -0.4, {"loop": [(0, 0), (0, 2.5), (3, 2.5), (3, 0)], "speedMove": 2.0}),
                    ("shuttle", 106, -3.2, {"posX": 0.5}),
                    ("wheel", 118, 1.4),
                    ("elevator", 151, 7.0)]),
    # Level 6: the balloon out of the block at 14 lifts the hero into the sky stretch; its
    # exit pipe ("trunkExit") lets him out of the pipe at 44. A hinged platform over the
    # road past that pipe, a box lift in the third pit, a tilting platform after the fourth.
    6: dict(width=246,
            pits=[(30, 3), (58, 3), (88, 3), (120, 3), (150, 3)],
            pipes=[(22, 2), (44, 3), (76, 2), (104, 3), (136, 2)],
            stairs=[(162, 4, False)],
            platforms=[(29, 5, 6), (149, 5, 7)],
            bushes=[6, 12, 26, 40, 52, 70, 84, 98, 114, 130, 146, 158],
            bonus=[(8, BLOCK_Y, "coin"), (14, BLOCK_Y, "baloon"), (36, BLOCK_Y, "mush"), (112, BLOCK_Y, "star")],
            hidden=[(68, BLOCK_Y, "coin"), (142, BLOCK_Y, "diamond")],
            coins=[4, 5, 6, 48, 49, 50, 66, 67, 68, 96, 97, 98, 126, 127, 128],
            stars=[18, 156],
            bricks=[(35, BLOCK_Y, 0, ""), (37, BLOCK_Y, 0, "coin"), (111, BLOCK_Y, 0, ""), (113, BLOCK_Y, 0, "")],
            enemies=[("walker", 26), ("walker", 40), ("turtle", 54), ("frog", 64), ("walker", 72), ("walker", 84),
                     ("turtle", 96), ("bird", 108, FLY_Y), ("walker", 116), ("jumper", 126), ("walker", 132),
                     ("turtle", 144), ("walker", 156), ("walker", 166)],
            revives=[28, 56, 86, 118, 148],
            checkpoint=80, finish=174, castle=181,
            secret=dict(kind=SKY_MAP, spawn=44, star=True, steps=(14, 28)),
            things=[("hingedPlatform", 49.5, 1.5),
                    ("boxLift", 89.5, -3.5, {"distance": 2.0}),
                    ("tiltPlatform", 127.5, -1.2)]),
    # Level 7: the under-water secret area. In by the first pipe, the hero swims
    # the length of it (water gravity) over low blocks and past sea bombs, one
    # floating, one on the floor, and leaves by its exit pipe; back out of the
    # pipe at 40. On the course: spikes and a turning chain.
    7: dict(width=244,
            pits=[(26, 3), (56, 3), (92, 4), (126, 3), (150, 4)],
            pipes=[(16, 2), (40, 2), (70, 3), (108, 3), (140, 2)],
            stairs=[(60, 3, False), (63, 3, True), (164, 4, False)],
            platforms=[(25, 5, 6), (55, 5, 6), (91, 6, 7), (100, 4, 5), (125, 5, 6), (149, 6, 7)],
            bushes=[6, 12, 32, 46, 78, 98, 116, 134, 158],
            bonus=[(10, BLOCK_Y, "mush"), (34, BLOCK_Y, "coin"), (102, 3.5, "star"), (120, BLOCK_Y, "coin"),
                   (144, BLOCK_Y, "magnet")],
            hidden=[(36, BLOCK_Y, "diamond"), (122, BLOCK_Y, "coin")],
            coins=[4, 5, 6, 30, 31, 32, 84, 85, 86],
            stars=[13, 132],
            secret=dict(kind=UNDER_WATER_MAP, enter=16, spawn=40, steps=(12, 24, 34), star=True),
            bricks=[(9, BLOCK_Y, 0, ""), (11, BLOCK_Y, 0, "coin"), (33, BLOCK_Y, 0, ""),
                    (35, BLOCK_Y, 0, "star"), (119, BLOCK_Y, 0, ""), (121, BLOCK_Y, 0, "diamond")],
            enemies=[("walker", 20), ("walker", 30), ("turtle", 52), ("walker", 66), ("walker", 80),
                     ("turtle", 96), ("walker", 114), ("bird", 132, FLY_Y), ("walker", 146), ("turtle", 158)],
            revives=[24, 54, 90, 124, 148],
            things=[("trap", 48, -2.5), ("chain", 86, 1.0, {"speed": 25.0}),
                    # in the water, from the area's left wall at 190
                    ("sea_bomb", 190 + 19, 0.8), ("sea_bomb", 190 + 29.5, -2.55)],
            checkpoint=104, finish=175, castle=180),
    # Level 8: hazards on the course. Spikes to hop, a turning chain, a log that
    # rolls at the hero, an icicle and a crusher that drop behind a running hero,
    # a swinging ball, a hub of three arms over the path, a fire jet.
    # Its hidden room: in by the first pipe, back out of the one at 40.
    8: dict(width=233,
            pits=[(24, 3), (52, 3), (96, 4), (124, 3), (162, 4)],
            pipes=[(16, 2), (40, 2), (84, 3), (110, 3), (146, 2)],
            stairs=[(58, 3, False), (61, 3, True), (176, 4, False)],
            platforms=[(51, 5, 6), (95, 6, 7), (102, 4, 5), (123, 5, 6), (161, 6, 7)],
            bushes=[6, 12, 32, 46, 70, 90, 116, 136, 152, 170],
            bonus=[(10, BLOCK_Y, "mush"), (34, BLOCK_Y, "coin"), (104, 3.5, "coin"), (132, BLOCK_Y, "star"),
                   (150, BLOCK_Y, "magnet")],
            hidden=[(36, BLOCK_Y, "diamond"), (134, BLOCK_Y, "coin")],
            coins=[4, 5, 6, 30, 31, 32, 72, 73, 74],
            stars=[13, 138],
            secret=dict(kind=HIDDEN_MAP, enter=16, spawn=40, star=True),
            bricks=[(9, BLOCK_Y, 0, ""), (11, BLOCK_Y, 0, "coin"), (33, BLOCK_Y, 0, ""),
                    (35, BLOCK_Y, 0, "star"), (131, BLOCK_Y, 0, ""), (133, BLOCK_Y, 0, "diamond")],
            enemies=[("walker", 20), ("walker", 30), ("walker", 64), ("turtle", 90), ("walker", 114),
                     ("jumper", 120), ("walker", 134), ("bird", 144, FLY_Y), ("turtle", 156), ("walker", 170)],
            revives=[22, 50, 94, 122, 160],
            things=[("arrow", 3, -2.3),
                    ("trap", 45, -2.5), ("trap", 46, -2.5),
                    ("chain", 67, 1.0, {"speed": 30.0}),
                    ("rolling", 82, -2.58),
                    ("icicle", 88, 1.5),
                    ("ball", 92, 2.5),
                    ("crusher", 108, 3.5),
                    ("chain3", 118, 1.5, {"speed": 45.0}),
                    ("fireJet", 140, -2.75, {"type": 1})],
            checkpoint=108, finish=187, castle=192),
    # Level 9: the shooting hazards. A straight gun firing along the ground, a
    # laser over a high platform, a fire gun blowing down from a ledge, a thorn
    # trap, a moving cannon that aims at the hero, a cannon, a festive gun.
    # Its hidden room: in by the first pipe, back out of the one at 36.
    9: dict(width=241,
            pits=[(28, 3), (60, 4), (98, 3), (134, 4), (168, 4)],
            pipes=[(16, 2), (36, 3), (76, 2), (114, 3), (150, 2)],
            stairs=[(46, 3, False), (49, 3, True), (182, 4, False)],
            platforms=[(27, 5, 6), (59, 6, 7), (66, 6, 5), (86, 5, 3), (97, 5, 6), (133, 6, 7), (140, 3, 4),
                       (167, 6, 7)],
            bushes=[5, 12, 32, 44, 72, 94, 110, 128, 158, 176],
            bonus=[(10, BLOCK_Y, "mush"), (22, BLOCK_Y, "coin"), (80, BLOCK_Y, "star"), (120, BLOCK_Y, "coin"),
                   (156, BLOCK_Y, "magnet")],
            hidden=[(24, BLOCK_Y, "diamond"), (122, BLOCK_Y, "coin")],
            coins=[4, 5, 6, 40, 41, 42, 104, 105, 106],
            stars=[12, 160],
            secret=dict(kind=HIDDEN_MAP, enter=16, spawn=36, star=True),
            bricks=[(9, BLOCK_Y, 0, ""), (11, BLOCK_Y, 0, "coin"), (21, BLOCK_Y, 0, ""),
                    (23, BLOCK_Y, 0, "star"), (119, BLOCK_Y, 0, ""), (121, BLOCK_Y, 0, "diamond")],
            enemies=[("walker", 18), ("walker", 26), ("turtle", 44), ("walker", 56), ("walker", 72),
                     ("jumper", 94), ("walker", 110), ("turtle", 130), ("bird", 146, FLY_Y), ("walker", 164),
                     ("turtle", 178)],
            revives=[26, 58, 96, 132, 166],
            things=[("straight_gun", 54, -2.5, {"interval": 1.5}),
                    ("laser", 70, 4.0),
                    ("fire_gun", 88, 1.5, {"dir": 1}),
                    ("moving_canon", 108, -2.75, {"timeToShoot": 2.5}),
                    ("thornTrap", 126, -3.0, {"timerAttack": 1.0}),
                    ("canon", 146, -2.6),
                    ("festive_gun", 141, 2.5, {"timer": 2.5})],
            checkpoint=112, finish=193, castle=198),
}


def dump(tmj):
    """Indented JSON with each tile layer's data on one line, as Tiled writes it."""
    datas = []
    for layer in tmj["layers"]:
        if "data" in layer:
            datas.append(layer["data"])
            layer["data"] = "@DATA%d@" % (len(datas) - 1)
    text = json.dumps(tmj, indent=1)
    for i, d in enumerate(datas):
        text = text.replace('"@DATA%d@"' % i, "[" + ", ".join(str(v) for v in d) + "]")
    return text + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("assets", "LevelObject")
    os.makedirs(out, exist_ok=True)
    for n, layout in LEVELS.items():
        path = os.path.join(out, "Level%d.tmj" % n)
        with open(path, "w") as f:
            f.write(dump(build(**layout).tmj()))
        print(path)


if __name__ == "__main__":
    main()
