#!/usr/bin/env python3
"""Random input storm against the real program under Xvfb.

    Xvfb :95 -screen 0 1280x1024x24 &
    tools/storm/storm.py RUN EVENTS MAXSECONDS LOGDIR [--fast] [--topicN]

Clicks, keys, typed text, clipboard contents and SOLVE/BACK presses in a
sequence fixed by the run number (timing still varies). After each batch of events
the process must be alive and each of its windows must answer a _NET_WM_PING
(xping.c, built on first use); a window that does not is a hang, and gdb
dumps the stacks. Sanitizer reports and Qt warnings on stderr are noted in
LOGDIR/summary.log. QF_BIN picks the program (default: build-asan/quillfen).
"""
import os, random, subprocess, sys, time, signal, shutil

DISPLAY = ':95'
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BIN = os.environ.get('QF_BIN', os.path.join(ROOT, 'build-asan', 'quillfen'))
XPING = os.path.join(os.environ.get('TMPDIR', '/tmp'), 'quillfen-xping')
if not os.path.exists(XPING):
    subprocess.run(['gcc', '-O2', '-o', XPING, os.path.join(HERE, 'xping.c'), '-lX11'], check=True)
ENV = dict(os.environ, DISPLAY=DISPLAY, QT_QPA_PLATFORM='xcb',
           ASAN_OPTIONS='detect_leaks=0:halt_on_error=1',
           UBSAN_OPTIONS='print_stacktrace=1:halt_on_error=0')

run = int(sys.argv[1]); total = int(sys.argv[2]); maxsec = float(sys.argv[3])
logdir = sys.argv[4]; fast = '--fast' in sys.argv
PREF = next((int(a[7:]) for a in sys.argv if a.startswith('--topic')), None)
os.makedirs(logdir, exist_ok=True)
rng = random.Random(run)
evlog = open(os.path.join(logdir, 'events.log'), 'w', buffering=1)
summary = open(os.path.join(logdir, 'summary.log'), 'w', buffering=1)


def log(msg):
    evlog.write(msg + '\n')


def note(msg):
    line = '%s run=%d %s' % (time.strftime('%H:%M:%S'), run, msg)
    summary.write(line + '\n')
    print(line, flush=True)


# Every 'type' ends xdotool's options with '--' before its text: a text that
# begins with '-' ("-1", "-5,-10,3") would otherwise be read as an option and
# nothing would be typed.
def xdo(*args, timeout=10):
    try:
        return subprocess.run(['xdotool'] + [str(a) for a in args], env=ENV, timeout=timeout,
                              capture_output=True, text=True).stdout
    except subprocess.TimeoutExpired:
        return ''


class App:
    def __init__(self):
        self.proc = None
        self.runs = 0

    def start(self):
        self.runs += 1
        home = os.path.join(logdir, 'home'); os.makedirs(home, exist_ok=True)
        cwd = os.path.join(logdir, 'cwd'); os.makedirs(cwd, exist_ok=True)
        env = dict(ENV, HOME=home, XDG_RUNTIME_DIR=os.path.join(logdir, 'rt'))
        os.makedirs(env['XDG_RUNTIME_DIR'], mode=0o700, exist_ok=True)
        self.err = open(os.path.join(logdir, 'stderr.%d.log' % self.runs), 'w')
        self.proc = subprocess.Popen([BIN], cwd=cwd, env=env, stdout=self.err, stderr=self.err)
        log('START run %d pid %d' % (self.runs, self.proc.pid))
        # Splash 5 s, then the menu.
        for _ in range(100):
            time.sleep(0.2)
            if self.main_window():
                break
        time.sleep(1.5)

    def windows(self):
        out = xdo('search', '--onlyvisible', '--pid', self.proc.pid)
        res = []
        for w in out.split():
            g = xdo('getwindowgeometry', '--shell', w)
            d = dict(l.split('=', 1) for l in g.split() if '=' in l)
            try:
                res.append((int(w), int(d['X']), int(d['Y']), int(d['WIDTH']), int(d['HEIGHT'])))
            except (KeyError, ValueError):
                pass
        return res

    def main_window(self):
        for w in self.windows():
            if w[3] == 640 and w[4] == 440:
                return w
        return None

    def alive(self):
        return self.proc.poll() is None

    def ping(self, wid, ms=4000):
        r = subprocess.run([XPING, str(wid), str(ms)], env=ENV)
        return r.returncode

    def kill(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


TEXTS = ['1', '2', '5', '10', '0', '-1', '0.5', '.5', '3.', '1e3', '2E-2', '-0', '12,5',
         '1,2,3,4,5', '1,5,3,', '100000', '99999999999', '1e308', '1e-40', '0.0000001', '-',
         '.', 'e', '-.', '1-', 'abc', '1 2 3', ',,,', '7\n8\n9', '3.14159', '65535', '32768',
         '-32769', '2147483648', 'NaN', 'inf', '1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17',
         '0.05', '0.95', '1.5', '20', '200', '0,0,0', '5,5,5,5', '-5,-10,3']
KEYS = ['Tab', 'Tab', 'Tab', 'Return', 'Escape', 'BackSpace', 'Delete', 'Left', 'Right', 'Up',
        'Down', 'Home', 'End', 'space', 'ctrl+v', 'ctrl+c', 'ctrl+z', 'ctrl+y', 'ctrl+a',
        'ctrl+x', 'shift+Tab', 'period', 'minus', 'e', '0', '1', '5', '9', 'comma', 'Page_Down',
        'Page_Up', 'shift+Insert', 'ctrl+Insert', 'alt+F4', 'F1', 'Menu']
CLIPS = [None, '', '12', '1,2,3', 'hello', '-3.5', '1e5', '\n', '9' * 200, '1,2\n3,4',
         '<b>bold</b>', '\x01\x02']


CLIP_PROCS = {}


def set_clip(text, sel='clipboard'):
    # xclip -quiet serves the selection in the foreground, so it can be ended by its pid.
    old = CLIP_PROCS.pop(sel, None)
    if old and old.poll() is None:
        old.kill(); old.wait()
    if text is None:
        return  # no owner at all: the selection is empty
    data = text.encode()
    p = subprocess.Popen(['xclip', '-quiet', '-selection', sel, '-i'], stdin=subprocess.PIPE,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENV)
    p.stdin.write(data); p.stdin.close()
    CLIP_PROCS[sel] = p
    time.sleep(0.05)


def end_clips():
    for p in CLIP_PROCS.values():
        if p.poll() is None:
            p.kill(); p.wait()


def settings(app, win, typing, step):
    _, x, y, _, _ = win
    xdo('mousemove', x + 524, y + 76, 'click', 1)
    time.sleep(0.8)
    dlg = None
    for w in app.windows():
        if w[3] < 640 and w[4] == 226:
            dlg = w
    if not dlg:
        note('settings dialog not found')
        return
    _, dx, dy, _, _ = dlg
    xdo('mousemove', dx + 129, dy + 117, 'click', 1, 'key', 'ctrl+a', 'type', '--', str(typing))
    xdo('mousemove', dx + 129, dy + 145, 'click', 1, 'key', 'ctrl+a', 'type', '--', str(step))
    xdo('key', 'Return')
    time.sleep(0.3)
    log('SETTINGS typing=%s step=%s' % (typing, step))


def one_event(app, win):
    _, x, y, w, h = win
    others = [o for o in app.windows() if not (o[3] == 640 and o[4] == 440)] if rng.random() < 0.3 else []
    if others:
        # A dialog is up: sometimes act inside it.
        _, x, y, w, h = others[-1]
    r = rng.random()
    px, py = x + rng.randrange(max(w, 1)), y + rng.randrange(max(h, 1))
    if r < 0.22:
        log('click %d %d' % (px - x, py - y)); xdo('mousemove', px, py, 'click', 1)
    elif r < 0.30:
        tx, ty = rng.choice([(481, 44), (561, 44)])  # SOLVE, BACK (EXIT/ABOUT on the menu)
        if rng.random() < 0.7:
            tx, ty = 481, 44
        log('button %d %d' % (tx, ty)); xdo('mousemove', win[1] + tx, win[2] + ty, 'click', 1)
    elif r < 0.36:
        i = PREF if (PREF is not None and rng.random() < 0.7) else rng.randrange(5)
        log('topic %d' % i); xdo('mousemove', win[1] + 120, win[2] + 134 + 40 * i, 'click', 1)
    elif r < 0.39:
        log('dblclick %d %d' % (px - x, py - y)); xdo('mousemove', px, py, 'click', '--repeat', 2, '--delay', 40, 1)
    elif r < 0.42:
        log('middle %d %d' % (px - x, py - y)); xdo('mousemove', px, py, 'click', 2)
    elif r < 0.44:
        log('right %d %d' % (px - x, py - y)); xdo('mousemove', px, py, 'click', 3)
    elif r < 0.46:
        qx, qy = x + rng.randrange(max(w, 1)), y + rng.randrange(max(h, 1))
        log('drag %d %d %d %d' % (px - x, py - y, qx - x, qy - y))
        xdo('mousemove', px, py, 'mousedown', 1, 'mousemove', (px + qx) // 2, (py + qy) // 2,
            'sleep', 0.05, 'mousemove', qx, qy, 'sleep', 0.05, 'mouseup', 1)
    elif r < 0.70:
        k = rng.choice(KEYS)
        log('key %s' % k); xdo('key', k)
    elif r < 0.84:
        t = rng.choice(TEXTS)
        pre = ['key', 'Tab'] if rng.random() < 0.5 else []
        log('type %r pre=%s' % (t, pre)); xdo(*pre, 'type', '--delay', 8, '--', t)
    elif r < 0.88:
        t = rng.choice(TEXTS)
        log('clickType %d %d %r' % (px - x, py - y, t))
        xdo('mousemove', px, py, 'click', 1, 'key', 'ctrl+a', 'type', '--delay', 8, '--', t)
    elif r < 0.91:
        c = rng.choice(CLIPS); sel = rng.choice(['clipboard', 'clipboard', 'primary'])
        log('clip %s %r' % (sel, c)); set_clip(c, sel)
        if rng.random() < 0.7:
            xdo('key', 'ctrl+v' if sel == 'clipboard' else 'shift+Insert')
    elif r < 0.93:
        log('mousemove %d %d' % (px - x, py - y)); xdo('mousemove', px, py)
    elif r < 0.95:
        d = rng.choice([0.3, 0.8, 1.5, 3.0])
        log('wait %.1f' % d); time.sleep(d)
    elif r < 0.96:
        log('wheel %d %d' % (px - x, py - y)); xdo('mousemove', px, py, 'click', rng.choice([4, 5]))
    else:
        # SOLVE then quickly something else: STOP, BACK, another SOLVE.
        nxt = rng.choice([(481, 44), (561, 44), None])
        d = rng.choice([0.0, 0.05, 0.2, 0.6])
        log('solve-then %s after %.2f' % (nxt, d))
        xdo('mousemove', win[1] + 481, win[2] + 44, 'click', 1)
        time.sleep(d)
        if nxt:
            xdo('mousemove', win[1] + nxt[0], win[2] + nxt[1], 'click', 1)
    if not fast and rng.random() < 0.2:
        time.sleep(rng.choice([0.01, 0.05, 0.1]))


def check_stderr(app, seen):
    path = app.err.name
    app.err.flush()
    try:
        data = open(path, errors='replace').read()
    except OSError:
        return
    for marker in ('runtime error', 'AddressSanitizer', 'LeakSanitizer', 'ASSERT', 'QObject::',
                   'QWidget::', 'QPainter::', 'Segmentation', 'terminate called', 'QTextCursor',
                   'QLayout', 'invalid', 'out of range'):
        c = data.count(marker)
        if c > seen.get((path, marker), 0):
            seen[(path, marker)] = c
            idx = data.rfind(marker)
            note('STDERR %s x%d in %s: %s' % (marker, c, path, data[max(0, idx - 200):idx + 300].replace('\n', ' | ')))


def main():
    app = App()
    app.start()
    t0 = time.time()
    seen = {}
    done = 0
    batch = 40
    shots = 0
    win = app.main_window()
    if win and rng.random() < 0.75:
        settings(app, win, rng.choice([0, 0, 1, 3, -2]), rng.choice([0, 0, 1, 2]))
    while done < total and time.time() - t0 < maxsec:
        if not app.alive():
            rc = app.proc.returncode
            check_stderr(app, seen)
            if rc == 0:
                note('program ended normally (exit confirmed) after %d events; restarting' % done)
            else:
                note('CRASH rc=%s after %d events (run %d); restarting' % (rc, done, app.runs))
            app.start()
            win = app.main_window()
            if win and rng.random() < 0.75:
                settings(app, win, rng.choice([0, 0, 1]), rng.choice([0, 0, 1]))
        win = app.main_window() or win
        if not win:
            # No window of ours visible (between windows, or during a transition).
            time.sleep(0.5)
            win = app.main_window()
            if not win:
                ws = app.windows()
                if ws:
                    win = ws[-1]
                else:
                    note('no visible window after %d events' % done)
                    time.sleep(2)
                    if not app.main_window() and app.alive():
                        note('HANG? no window at all; stack dump')
                        dump(app)
                        app.kill()
                    continue
        for _ in range(batch):
            one_event(app, win)
            done += 1
            if not app.alive():
                break
        if not app.alive():
            continue
        # Exit prompt: usually answer No so the storm goes on.
        for w in app.windows():
            name = xdo('getwindowname', w[0]).strip()
            if name == 'Exit' and rng.random() < 0.8:
                log('answer exit: Escape'); xdo('key', 'Escape')
        # Liveness: every visible window of ours must answer a ping.
        ws = app.windows()
        for w in ws:
            rc = app.ping(w[0], 4000)
            if rc == 1 and app.alive():
                time.sleep(5)
                if app.ping(w[0], 8000) == 1 and app.alive():
                    note('HANG: window %d does not answer after %d events' % (w[0], done))
                    dump(app)
                    app.kill()
                    break
        if app.alive():
            shots += 1
            if shots % 8 == 0:
                subprocess.run(['import', '-window', 'root', os.path.join(logdir, 'shot-%04d.png' % done)], env=ENV)
        check_stderr(app, seen)
        log('-- batch done %d t=%.0f' % (done, time.time() - t0))
    check_stderr(app, seen)
    note('END %d events in %.0f s, %d program runs' % (done, time.time() - t0, app.runs))
    app.kill()
    end_clips()
    check_stderr(app, seen)


def dump(app):
    out = subprocess.run(['gdb', '-p', str(app.proc.pid), '-batch', '-ex', 'thread apply all bt 40'],
                         capture_output=True, text=True, timeout=120).stdout
    path = os.path.join(logdir, 'hang-%d.txt' % int(time.time()))
    open(path, 'w').write(out)
    note('stack dump in %s' % path)


if __name__ == '__main__':
    main()
