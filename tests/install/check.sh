# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the install checks, which stay shell scripts: named checks and the closing count that
# CTest's log shows. A step that needs the program's window runs the GUI harness's command line
# (python3 -m harness, from tests/gui).

passed=0
failed=0

# check NAME COMMAND...: runs COMMAND and reports NAME as passed or failed.
check() {
    if "${@:2}"; then
        passed=$((passed + 1))
        echo "PASS $1"
    else
        failed=$((failed + 1))
        echo "FAIL $1"
    fi
}

# report: prints the count and succeeds only when nothing failed.
report() {
    echo "$passed passed, $failed failed"
    ((failed == 0))
}
