"""What the packaging checks share: a fault is noted and the check goes on, so that one run names
all of them, and the exit code at the end says whether there was any.
"""

import sys

failures = []


def check(condition, message):
    """Notes message unless condition holds; returns the condition, for checks that build on it."""
    if not condition:
        failures.append(message)
    return condition


def report(stream=sys.stdout):
    """Prints every fault noted and returns the exit code: 1 if there was any, else 0."""
    for message in failures:
        print(f"FAIL: {message}", file=stream)
    return 1 if failures else 0
