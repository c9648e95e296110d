#!/usr/bin/env python3
"""Runs the icon and sound generators into a scratch folder and checks that
their output matches the files in the repository byte for byte, so the
committed pictures and sounds are always the ones the scripts make."""

import filecmp
import os
import subprocess
import sys
import tempfile


def main():
    root = sys.argv[1]
    ok = True
    for folder, script in (("resources/icons", "make_icons.py"), ("resources/sounds", "make_sounds.py")):
        source = os.path.join(root, folder)
        with tempfile.TemporaryDirectory() as scratch:
            subprocess.run([sys.executable, os.path.join(source, script), scratch], check=True)
            made = sorted(os.listdir(scratch))
            if not made:
                print(f"{script} wrote nothing")
                ok = False
            for name in made:
                committed = os.path.join(source, name)
                if not os.path.exists(committed):
                    print(f"{folder}/{name} is made by {script} but not in the repository")
                    ok = False
                elif not filecmp.cmp(committed, os.path.join(scratch, name), shallow=False):
                    print(f"{folder}/{name} differs from what {script} makes; run the script")
                    ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
