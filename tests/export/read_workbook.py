#!/usr/bin/python3
"""Prints what a workbook holds, read back with openpyxl rather than trusted
from the writer: one line per cell with text (its value, font and alignment),
whether every cell of the block from B3 is centred, and the column widths."""
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def main(path):
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    print(f"sheets {len(book.worksheets)}")
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            kind = "text" if cell.data_type == "s" else cell.data_type
            print(f"{cell.coordinate} {kind} {cell.value!r} size={cell.font.sz:g}"
                  f" bold={int(bool(cell.font.b))} align={cell.alignment.horizontal}")
    if sheet.max_row >= 3 and sheet.max_column >= 2:
        corner = f"B3:{get_column_letter(sheet.max_column)}{sheet.max_row}"
        off = [c.coordinate for r in sheet[corner] for c in r
               if c.alignment.horizontal != "center"]
        print(f"block {corner} not centred: {' '.join(off) or 'none'}")
    widths = []
    for letter, dimension in sorted(sheet.column_dimensions.items()):
        if dimension.customWidth:
            widths.append(f"{letter}={dimension.width:g}")
    print("widths " + " ".join(widths))


if __name__ == "__main__":
    main(sys.argv[1])
