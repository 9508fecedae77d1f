#!/usr/bin/env python3
"""Writes the archives Python's zipfile makes that the zip reader's tests read,
and the two plain files Info-ZIP's zip packs beside them.

    make_foreign_archives.py <folder>
"""
import os
import sys
import zipfile


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    folder = argv[1]
    os.makedirs(os.path.join(folder, 'files'), exist_ok=True)
    with zipfile.ZipFile(os.path.join(folder, 'python-empty.zip'), 'w'):
        pass
    with zipfile.ZipFile(os.path.join(folder, 'python-empty-comment.zip'), 'w') as archive:
        archive.comment = b'an archive without entries'
    with zipfile.ZipFile(os.path.join(folder, 'python-plain.zip'), 'w') as archive:
        archive.writestr('A', b'hello', compress_type=zipfile.ZIP_DEFLATED)
        archive.writestr('B', b'world', compress_type=zipfile.ZIP_STORED)
    for name, content in (('A', b'hello'), ('B', b'world')):
        with open(os.path.join(folder, 'files', name), 'wb') as stream:
            stream.write(content)


if __name__ == '__main__':
    main(sys.argv)
