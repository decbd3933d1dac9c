#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layering check on small trees of one include each: it must find what it is there for,
and nothing in what the rooms allow (a check that finds nothing anywhere would pass too)."""
import os
import sys
import tempfile
import unittest

# The source folder stays as it is: no compiled copy of the check beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layering_check  # noqa: E402

# (the including file, its include line, what the fault says or None for none)
CASES = [
    ("tape/a.h", '#include "hours/b.h"', None),
    ("tape/a.h", '#include "common/b.h"', None),  # through the rooms between
    ("settings/a.cpp", '#include "files/b.h"', None),
    ("windows/main/a.cpp", '#include "windows/platform/b.h"', None),
    ("windows/widgets/a.h", '#include <QWidget>', None),
    ("tests/windows/a.cpp", '#include "a.moc"', None),  # made by the build
    ("tests/settings/a.cpp", '#include "b.h"', None),  # beside it
    ("hours/a.h", '#include "settings/b.h"', "of settings/, which is not below hours/"),
    ("files/a.h", '#include "settings/b.h"', "of settings/, which is not below files/"),
    ("tape/a.h", '#include "windows/platform/b.h"', "of windows/platform/, which is not below tape/"),
    ("windows/widgets/a.h", '#include "windows/tools/b.h"', "of windows/tools/, which is not below"),
    ("windows/platform/a.h", '#include "../main/b.h"', "of windows/main/, which is not below"),
    ("cli/a.cpp", '#include "windows/adapters/b.h"', "of windows/adapters/, which is not below cli/"),
    ("app/a.cpp", '#include "tests/support/b.h"', "of tests/, which is not below app/"),
    ("windows/main/a.cpp", '#include "bench/b.h"', "of bench/, which is not below windows/main/"),
    ("settings/a.h", "#include <QString>", "includes Qt's <QString>; settings/ does without Qt"),
    ("common/a.h", "#include <QtCore/QObject>", "does without Qt"),
    ("tape/a.cpp", "#include <qglobal.h>", "does without Qt"),
    ("nowhere/a.h", '#include "common/b.h"', "lies in no room"),
]


class LayeringCheckTest(unittest.TestCase):
    def test_cases(self):
        for path, include, fault in CASES:
            with self.subTest(path=path, include=include), tempfile.TemporaryDirectory() as root:
                for name in (path, "tests/settings/b.h", "windows/main/b.h"):
                    os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
                    with open(os.path.join(root, name), "a", encoding="utf-8") as text:
                        text.write(f"// first line\n{include}\n" if name == path else "")
                faults = layering_check.check(root)
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(fault, faults[0])
                    if "no room" not in fault:
                        self.assertTrue(faults[0].startswith(f"{path}:2: "), faults[0])


if __name__ == "__main__":
    unittest.main()
