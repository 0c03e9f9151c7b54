#!/usr/bin/env python3
"""Timing-targeted scenarios for the storm's display: a topic chosen while the menu
collapses or expands, SOLVE/STOP/SOLVE at once, BACK right after.

    tools/storm/trans.py LOGDIR
"""
import os, random, subprocess, sys, time
sys.argv = [sys.argv[0], '0', '0', '0', sys.argv[1]] + sys.argv[2:]
import importlib.util
storm_file = importlib.util.spec_from_file_location('storm', os.path.join(os.path.dirname(__file__), 'storm.py'))
storm = importlib.util.module_from_spec(storm_file); storm_file.loader.exec_module(storm)
xdo, note, log = storm.xdo, storm.note, storm.log

app = storm.App(); app.start()
win = app.main_window(); X, Y = win[1], win[2]
storm.settings(app, win, 0, 0)


def click(x, y):
    xdo('mousemove', X + x, Y + y, 'click', 1)


def topic(i):
    click(120, 134 + 40 * i)


SOLVE, BACK = (481, 44), (561, 44)


def check(tag):
    ok = app.alive()
    if ok:
        for w in app.windows():
            if app.ping(w[0], 4000) == 1:
                time.sleep(4)
                if app.ping(w[0], 8000) == 1:
                    note('HANG at %s' % tag); storm.dump(app); app.kill(); ok = False
                    break
    if not app.alive():
        note('DEAD at %s rc=%s' % (tag, app.proc.returncode))
        storm.check_stderr(app, {})
        app.start(); storm.settings(app, app.main_window(), 0, 0)
    return ok


def escape_dialogs():
    for _ in range(3):
        if any(not (w[3] == 640 and w[4] == 440) for w in app.windows()):
            xdo('key', 'Escape'); time.sleep(0.2)


rng = random.Random(7)
delays = [0, 0.05, 0.2, 0.5, 1.0, 2.0]
for rep in range(1):
    for i in range(5):
        for d1 in delays:
            # Another topic while the menu collapses for the first.
            topic(i); time.sleep(d1); topic(rng.randrange(5)); time.sleep(4)
            # SOLVE, STOP, SOLVE quickly, then BACK at once.
            click(*SOLVE); click(*SOLVE); click(*SOLVE); time.sleep(d1)
            escape_dialogs()
            click(*BACK); time.sleep(rng.choice(delays))
            # A topic while the menu expands again.
            topic(rng.randrange(5)); time.sleep(rng.choice(delays))
            click(*BACK); time.sleep(3)
            escape_dialogs()
            if any(xdo('getwindowname', w[0]).strip() == 'Exit' for w in app.windows()):
                xdo('key', 'Escape')
            check('rep %d topic %d d1 %.2f' % (rep, i, d1))
            log('scenario rep %d topic %d d1 %.2f done' % (rep, i, d1))
note('transitions done')
app.kill()
storm.check_stderr(app, {})
