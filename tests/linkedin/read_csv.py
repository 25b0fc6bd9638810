"""Reads a CSV file the way spreadsheet importers built on Python's csv
module do, and prints its rows as JSON.

    python3 read_csv.py FILE.csv
"""
import csv
import json
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as table:
    print(json.dumps(list(csv.reader(table)), ensure_ascii=False))
