# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one road of every table-driven case: each row checked as a subtest of its own, and a table
without rows a failure, as a case that checks nothing must not pass."""


def check_each_row(case, table, name, check):
    """Calls `check` with each row of `table` (its items, for a dict: key and value) in a subtest
    named `name(row)`; fails `case` where the table has no row."""
    rows = list(table.items() if isinstance(table, dict) else table)
    if not rows:
        case.fail("the case's table has no row: it would check nothing")
    for row in rows:
        with case.subTest(name(row)):
            check(*row)
