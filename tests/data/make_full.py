#!/usr/bin/env python3
"""Writes full.qv: every item of every array in use, every key present with a
value other than its default, names with quotes, backslashes, tabs and line
breaks. The values are plausible for a real site so that reports read well.
Run once; the output is checked in and must equal what the program writes."""

import sys

out = []
def line(s=""): out.append(s)

def text(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"').replace('\t', '\\t').replace('\n', '\\n').replace('\r', '\\r') + '"'

def mask(v, digits):
    return "0x%0*X" % (digits, v)

line("; QV configuration - 2026-12-07 22:44:58 CST")
line("; Created by RADuzudu")

line("[PREFS]")
for k, v in [("DATE_FMT", "2"), ("TIME_24HR", "1"), ("TIME_ZONE", "-500"), ("USE_DST", "0"),
             ("PANEL_NAME_M", text('Main "A" panel')), ("PANEL_NAME_S", text("Annex\\B")),
             ("ASTRO_LONG", "-874"), ("ASTRO_LAT", "418"), ("DST_SPRING", "1"), ("DST_FALL", "2"),
             ("BL_ON_LEVEL", "80"), ("BL_DIM_LEVEL", "10"), ("BL_ON_TIME", "5"), ("BL_DIM_TIME", "2"),
             ("UI_TIMEOUT", "10"), ("CLOCK_ADJ", "3"), ("INFO_FLAGS", mask(0xF44, 8)),
             ("INFO_TEXT", text('Site: "North Campus"\r\nContact:\tJ. Smith\\Facilities'))]:
    line("%s = %s" % (k, v))
line()
line("[POWER_ON]")
line("FIXED = %s %s" % (mask(0x00F0F0F0, 8), mask(0x003F00FF, 8)))
line("STATE = %s %s" % (mask(0x00A0A0A0, 8), mask(0x00150055, 8)))
line()
line("[SWEEP]")
line("RELAYS = %s %s" % (mask(0x00FF00FF, 8), mask(0x0000F00F, 8)))
line("SWEEP_NUM = 3")
line("SWEEP_INT = 30")
line("SWEEP_TYPE = 2")
line("SWEEP_TIME = 15")
line()
line("[BLINK_ALERT]")
line("WARN_TIME = 5")
line("EXT_TIME = 60")
line()
line("[AUTO_HOL]")
line("ENABLE = %s" % mask(0x001FFFFF, 8))
line()

def days_entries(days_type, day_bits, base, tt):
    """The seven entries of one half of a time block, filled as the editor fills them."""
    if tt == 0 or days_type == 0:
        return [0] * 7
    if tt != 1:
        return [base] + [0] * 6
    if days_type == 1:
        return [0] + [base] * 5 + [0]
    if days_type == 2:
        return [0] + [base] * 5 + [base + 60]
    return [base + 5 * d if (day_bits >> d) & 1 else 0 for d in range(7)]

def time_block(prefix_on, prefix_off, days_key, days_type_key, on_key, off_key, i, offsets_ok=True):
    kinds = [(1, 1, 3, 0x7F), (1, 3, 1, 0xBE), (2, 1, 2, 0xFE), (1, 1, 3, 0xD5)]
    on_t, off_t, dtype, days = kinds[i % len(kinds)]
    if i % 5 == 4 and offsets_ok:
        on_t, off_t = 3, 2
    on_base = (420 + 15 * i) % 1440 if on_t == 1 else -15 - i
    off_base = (1080 + 10 * i) % 1440 if off_t == 1 else 30 + i
    on = days_entries(dtype, days, on_base, on_t)
    off = days_entries(dtype, days, off_base, off_t)
    line("%s = %d" % (prefix_on, on_t))
    line("%s = %d" % (prefix_off, off_t))
    line("%s = %d" % (days_type_key, dtype))
    line("%s = %s" % (days_key, mask(days, 2)))
    line("%s = %s" % (on_key, " ".join(map(str, on))))
    line("%s = %s" % (off_key, " ".join(map(str, off))))

def date_range(i):
    sm = i % 12 + 1
    return "%d %d %d %d" % (sm, i % 28 + 1, (sm + 2) % 12 + 1, (i * 3) % 28 + 1)

NAMES = ['Lobby "main"', 'Back\\office', 'Tab\there', 'Two\nlines', 'Hall C\r']

def name(label, i):
    if i < len(NAMES):
        return NAMES[i]
    return "%s name %d" % (label, i + 1)

def item_header(sec, i):
    line("[%s#%d]" % (sec, i + 1))

for i in range(4):
    item_header("OPEN_CLOSE", i)
    line("NAME = %s" % text(name("Open", i)))
    time_block("OPEN_TYPE", "CLOSE_TYPE", "DAYS", "DAYS_TYPE", "OPEN", "CLOSE", i)
    line("DATE_RANGE = %s" % date_range(i))
line()
for i in range(48):
    item_header("RELAYS", i)
    line("NAME = %s" % text(name("Relay", i)))
    line("FUNC = %d" % (i % 3 + 1))
line()
for i in range(32):
    item_header("GROUPS", i)
    line("NAME = %s" % text(name("Group", i)))
    line("DIMMODE = %d" % (i % 3 + 1))
    line("DIMON = %d" % (90 - i))
    line("DIMOFF = %d" % (5 + i))
    line("RELAYS = %s %s" % (mask((0x0F << (i % 20)) | (1 << 23), 8), mask(0x00000001 << (i % 16), 8)))
    line("DIMMERS = %s" % mask(0x3 << i if i < 31 else 0x80000000, 8))
line()
def device(i):
    return [1 + i % 24, 25 + i % 24, 101 + i % 32, 201 + i % 32][i % 4]
for i in range(64):
    item_header("SCHEDULE", i)
    line("NAME = %s" % text(name("Sched", i)))
    line("DEVICE = %d" % device(i))
    line("PRI_ON = %d" % [0, 2, 3][i % 3])
    line("PRI_OFF = %d" % [2, 3, 0][i % 3])
    time_block("ON_TYPE", "OFF_TYPE", "DAYS", "DAYS_TYPE", "ON", "OFF", i)
    line("DATE_RANGE = %s" % date_range(i))
line()
for i in range(4):
    item_header("HOL_SCH", i)
    line("NAME = %s" % text(name("HolSch", i)))
    line("DEVICE = %d" % device(i + 1))
    line("PRI_ON = %d" % [0, 2, 3, 2][i])
    line("PRI_OFF = %d" % [2, 3, 0, 3][i])
    line("ON_TYPE = %d" % [1, 2, 3, 1][i])
    line("OFF_TYPE = %d" % [1, 3, 1, 2][i])
    line("ON = %d" % [480, -20, 15, 600][i])
    line("OFF = %d" % [1020, 45, 1320, -10][i])
line()
for i in range(99):
    item_header("HOLIDAY", i)
    line("NAME = %s" % text(name("Holiday", i)))
    line("SCHEDULE = %d" % (i % 4 + 1))
    line("YEAR = %d" % (26 + i % 3))
    sm = i % 12 + 1
    line("DATE_RANGE = %d %d %d %d" % (sm, i % 28 + 1, sm, (i % 28) + 1 + (i % 2)))
line()
for i in range(60):
    item_header("INPUTS", i)
    line("NAME = %s" % text(name("Input", i)))
    typ = i % 5
    line("TYPE = %d" % (typ if typ else 1) if False else "TYPE = %d" % ([1, 2, 3, 4, 1][typ]))
    line("DEVICE = %d" % device(i + 2))
    line("PRI_ON = %d" % [0, 2, 3][i % 3])
    line("PRI_OFF = %d" % [3, 0, 2][i % 3])
    t = [1, 2, 3, 4, 1][typ]
    if t == 2:
        line("INFO1 = %d" % (20 + i % 30))
        line("INFO2 = %d" % (60 + i % 30))
        line("INFO3 = %d" % (i % 20 + 1))
        line("RANGE = %d" % (i % 8 if i % 8 else 5))
    else:
        line("INFO1 = %d" % (5 + i * 3))
        line("INFO2 = %d" % (i % 7 + 1))
        line("INFO3 = %d" % (i % 9 + 1))
        line("RANGE = %d" % (i % 7 + 1))
    line("SENSORLVL = %d" % (10 + i))
    line("DESIGNLVL = %d" % (30 + i))
    line("MASK_TYPE = %d" % (i % 3 + 1))
    time_block("MASK_ON_TYPE", "MASK_OFF_TYPE", "MASK_DAYS", "MASK_DAYS_TYPE", "MASK_ON", "MASK_OFF", i)
    line("DATE_RANGE = %s" % date_range(i + 5))
line()
for i in range(6):
    item_header("OUTPUTS", i)
    line("NAME = %s" % text(name("Output", i)))
    line("TYPE = %d" % (i % 3 + 1))
    line("CONTROL = 1" if i % 2 else "CONTROL = 2" if False else "CONTROL = 1")
    line("DEVICE = %d" % (i + 1))
    line("SWEEP = 1")
line()
for i in range(10):
    item_header("USERS", i)
    line("NAME = %s" % text(name("User", i)))
    line("USERLEVEL = %d" % (i % 2 + 1))
    line("PASSWORD = %d" % [1234, 7, 9999, 42, 5555, 1, 2468, 1357, 8080, 3141][i])
line()
for i in range(32):
    item_header("PRESETS", i)
    line("NAME = %s" % text(name("Preset", i)))
    actions = [1, 2, 3, 4, 5, 6, 7, 8]
    n = i % 8 + 1
    acts = [actions[(i + s) % 8] for s in range(n)] + [0] * (8 - n)
    devs, lvls = [], []
    for s, a in enumerate(acts):
        if a == 0:
            devs.append(0); lvls.append(0)
        elif a in (3, 8):
            devs.append((i + s) % 32 + 1); lvls.append(10 * (s + 1))
        elif a == 4:
            devs.append(201 + (i + s + 1) % 32); lvls.append(0 if s % 2 else 2)
        else:
            devs.append(device(i + s)); lvls.append(s % 5)
    if all(l == 0 for l in lvls):
        lvls[0] = 1 if acts[0] not in (3, 8) else 50
    line("ACTION = %s" % " ".join(map(str, acts)))
    line("DEVICE = %s" % " ".join(map(str, devs)))
    line("LEVEL = %s" % " ".join(map(str, lvls)))
line()
line("[DIMMING]")
line("DEMANDINP = 49")
line("DEMANDPCT = 75")
line()
for i in range(32):
    item_header("DIMMERS", i)
    line("NAME = %s" % text(name("Dimmer", i)))
    line("DIMTOOFF = 1")
    line("DTOFFLVL = %d" % (5 + i))
    line("DTOFFTM = %d" % (i % 30 + 1))
    line("FADEDNTM = %d" % (i % 50 + 1))
    line("FADEUPTM = %d" % (i % 40 + 2))
    line("RLSWITCH = %d" % (i % 16 + 1))
    line("RLMODE = %d" % (i % 2 + 1))
    line("RLRATE = %d" % [0, 2][i % 2])
    line("TASKLVL = %d" % (40 + i))
    line("PHOTO = %d" % (3 + 5 * (i % 12)))
    line("RELAY = %d" % (i % 48 + 1))
line()
for i in range(16):
    item_header("DIMINPS", i)
    line("NAME = %s" % text(name("DimInp", i)))
    line("DEVICE = %s" % " ".join(str(device(i + s)) for s in range(6)))
    line("TYPE = %s" % " ".join(str((i + s) % 5) for s in range(6)))
    types = [(i + s) % 5 for s in range(6)]
    line("INFO = %s" % " ".join(str(30 + s * 5 if t in (1, 2) else (s % 2)) for s, t in enumerate(types)))
    line("PRI_ON = %s" % " ".join(str((i + s) % 4) for s in range(6)))
    line("PRI_OFF = %s" % " ".join(str((i + s + 1) % 4) for s in range(6)))
line()
line("[DIMPOWERON]")
line("FIXED = %s" % mask(0xF0F0F0F0, 8))
line("STATE = %s" % mask(0x50505050, 8))

sys.stdout.buffer.write(("\r\n".join(out) + "\r\n").encode("latin-1"))
