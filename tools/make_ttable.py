#!/usr/bin/python3
"""Writes data/Table_T.dat: upper-tail critical values of Student's t.

Each record is "df,level,t": the level is the area above t, for every df
from 1 to 1000 and the levels the windows look up (two-sided tests look up
half of the chosen level). t is written with three decimals, rounded
correctly from the exact quantile. Run once; the output is committed.
"""
from decimal import Decimal, ROUND_HALF_EVEN
import os
import sys

from scipy import stats

LEVELS = ["0.1", "0.05", "0.025", "0.0125", "0.01", "0.005", "0.0025"]


def main() -> int:
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "data", "Table_T.dat")
    lines = []
    for df in range(1, 1001):
        for level in LEVELS:
            t = stats.t.isf(float(level), df)
            # repr gives the shortest exact text of the double; Decimal rounds it.
            text = Decimal(repr(t)).quantize(Decimal("0.001"), rounding=ROUND_HALF_EVEN)
            lines.append(f"{df},{level},{text}")
    with open(out, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
