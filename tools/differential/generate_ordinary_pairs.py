#!/usr/bin/env python3
"""Ordinary typed entry pairs for the differential run: the numbers people
type or paste, "λ<TAB>X" one a line, the same for the same seed and count.
Up to 12 decimals, %g and %e forms, now and then a negative λ or an X at or
below zero.

Usage: generate_ordinary_pairs.py COUNT [SEED]
"""
import random
import sys


def magnitude(rng):
    """Mostly small numbers with a few decimals, sometimes far from 1."""
    if rng.random() < 0.6:
        return rng.uniform(0, 100)
    return 10 ** rng.uniform(-6, 8)


def typed(rng, value):
    form = rng.random()
    if form < 0.6:
        return "%.*f" % (rng.randint(0, 12), value)
    if form < 0.8:
        return "%.*g" % (rng.randint(1, 12), value)
    if form < 0.9:
        return "%g" % value
    return "%.*e" % (rng.randint(0, 12), value)


def pair(rng):
    lam = magnitude(rng) * (-1 if rng.random() < 0.1 else 1)
    x = magnitude(rng) * (-1 if rng.random() < 0.05 else 1)
    return typed(rng, lam), typed(rng, x)


def main():
    count = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 11)
    out = sys.stdout.buffer
    for _ in range(count):
        lam, x = pair(rng)
        out.write(lam.encode() + b"\t" + x.encode() + b"\n")


if __name__ == "__main__":
    main()
