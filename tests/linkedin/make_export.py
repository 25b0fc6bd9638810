"""Writes a LinkedIn-style export archive: a ZIP holding Connections.csv
(LinkedIn's notes lines, then the connections table) and a few other files
of the archive, as Python's zipfile writes it. Prints the archive's SHA-256.

    python3 make_export.py OUT.zip ROWS
"""
import csv
import hashlib
import io
import random
import sys
import zipfile

out, rows = sys.argv[1], int(sys.argv[2])
rng = random.Random(17)
first = ["Ann", "Lea", "Kenji", "Amira", "José", "Zoë", "Олена", "明", "Émile", "Ana"]
last = ["Lee", "Martin", "Sato", "Haddad", "García", "Öztürk", "Коваленко", "王", "Zola", "Ruiz"]
table = io.StringIO(newline="")
table.write("Notes:\n\"When exporting your connection data, you may notice that some of the email addresses are missing.\"\n\n")
writer = csv.writer(table, lineterminator="\r\n")
writer.writerow(["First Name", "Last Name", "URL", "Email Address", "Company", "Position", "Connected On"])
for n in range(rows):
    f, l = rng.choice(first), rng.choice(last)
    slug = "".join(rng.choice("abcdefghijklmnopqrstuvwxyz0123456789") for _ in range(12))
    writer.writerow([f, l, f"https://www.linkedin.com/in/{slug}", f"{slug}@mail.example" if n % 3 else "",
                     f"Company {rng.randrange(10**6)}, Ltd", rng.choice(["CTO", "Head of \"Growth\"", "Engineer"]),
                     f"{rng.randrange(1, 29):02d} Mar 20{rng.randrange(10, 26)}"])
with zipfile.ZipFile(out, "w", compression=zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("Connections.csv", table.getvalue().encode("utf-8"))
    archive.writestr("Profile.csv", "First Name,Last Name\r\nSam,Rivera\r\n")
    # Photos stored as they are: the archive stays a few megabytes.
    archive.writestr("Rich_Media/photo.bin", rng.randbytes(2_500_000), compress_type=zipfile.ZIP_STORED)
with open(out, "rb") as made:
    print(hashlib.sha256(made.read()).hexdigest())
