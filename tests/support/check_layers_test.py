#!/usr/bin/env python3
"""Runs scripts/check-layers on small trees: a clean one passes; an upward include, a folder of no
layer and a cycle between folders are each reported as they should be."""
import os
import subprocess
import sys
import tempfile

LAYERS = """# Layers
1. **platform**: `platform/plat/`
2. **ground**: `game/core/`
3. **rules**: `game/world/`, `game/levels/`
4. **game**: `game/states/`
"""


def tree(files):
    root = tempfile.mkdtemp(prefix="check-layers-")
    for path, text in {"docs/layers.md": LAYERS, **files}.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


def run(script, root, *args):
    p = subprocess.run([sys.executable, script, "--root", root, *args], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


def main():
    script = sys.argv[1]
    clean = {
        "platform/plat/P.h": "#pragma once\n",
        "game/core/A.h": '#include "plat/P.h"\n',
        "game/world/W.h": '#include "core/A.h"\n#include "levels/L.h"\n',
        "game/levels/L.h": '#include "core/A.h"\n',
        "game/states/S.cpp": '#include "S.h"\n#include "world/W.h"\n',
        "game/states/S.h": "#pragma once\n",
    }
    failures = []

    def expect(what, ok):
        if not ok:
            failures.append(what)

    code, out = run(script, tree(clean))
    expect(f"a clean tree passes (exit {code}):\n{out}", code == 0)

    upward = dict(clean)
    upward["game/levels/L.h"] = '#include "core/A.h"\n#include "states/S.h"\n'
    upward["platform/plat/P.h"] = '#pragma once\n#include "core/A.h"\n'
    code, out = run(script, tree(upward))
    expect(f"an upward include fails (exit {code})", code == 1)
    expect(f"it names file, line and layers:\n{out}", "game/levels/L.h:2: rules includes game (game/states/S.h)" in out)
    expect(f"the platform may include no game header:\n{out}",
           "platform/plat/P.h:2: platform includes ground (game/core/A.h)" in out)

    unmapped = dict(clean)
    unmapped["game/extra/X.h"] = '#include "core/A.h"\n'
    code, out = run(script, tree(unmapped))
    expect(f"a folder of no layer fails:\n{out}", code == 1 and "game/extra belongs to no layer" in out)

    cyclic = dict(clean)
    cyclic["game/levels/L.h"] = '#include "world/W.h"\n'
    code, out = run(script, tree(cyclic), "--graph")
    expect(f"a cycle inside a layer passes the check (exit {code})", code == 0)
    expect(f"--graph shows the cycle:\n{out}", "game/levels <-> game/world" in out)
    expect(f"--graph counts the edges:\n{out}", "summary: 4 folder edges, 0 upward, 1 folder cycles" in out)

    for f in failures:
        print("FAILED: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
