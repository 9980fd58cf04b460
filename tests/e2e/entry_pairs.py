"""The entry pairs that the calculation's suite, the page's and this one share."""

from pathlib import Path
from typing import NamedTuple

FILE = Path(__file__).resolve().parent.parent / "data" / "entry_pairs.tsv"
HEADER = ["λ", "X", "box", "result line", "why"]


class EntryPair(NamedTuple):
    """λ and X as typed; the box's text (empty: none); the line after it (empty: kept); why."""
    lambda_text: str
    x_text: str
    box: str
    line: str
    why: str


def entry_pairs(path=FILE):
    """The file's pairs: a header, then one pair a line; blank lines group them."""
    header, *lines = path.read_text(encoding="utf-8").splitlines()
    if header.split("\t") != HEADER:
        raise ValueError(f"{path}: the header is not {HEADER}: {header!r}")
    return [EntryPair(*line.split("\t")) for line in lines if line]
