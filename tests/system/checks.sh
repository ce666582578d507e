# Sourced by the system tests: named checks and the closing count that CTest's log shows.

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

# skip NAME REASON: reports NAME as left out, and why.
skip() { echo "SKIP $1: $2"; }

# report: prints the count and succeeds only when nothing failed.
report() {
    echo "$passed passed, $failed failed"
    ((failed == 0))
}
