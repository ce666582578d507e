"""What CTest passes in the environment: the program, the form, the test's folder."""
import os
import shlex
from pathlib import Path


def _given(name):
    value = os.environ.get(name)
    if not value:
        raise RuntimeError(f"{name} is not set: CTest sets it (tests/LinuxSystemTests.cmake)")
    return value


def program():
    """The program's command: TAVOLEN_PROGRAM, one path (a launcher script where the program runs
    under Wine)."""
    return [os.path.abspath(_given("TAVOLEN_PROGRAM"))]


def form():
    """The form description, TAVOLEN_FORM."""
    return Path(_given("TAVOLEN_FORM"))


def work_dir(name):
    """A folder of the test's own, `name` inside TAVOLEN_WORK_DIR, made afresh."""
    folder = Path(_given("TAVOLEN_WORK_DIR")) / name
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        if old.is_file():
            old.unlink()
    return folder


def words(name):
    """An environment variable that holds a command of several words."""
    return shlex.split(_given(name))


def given(name):
    return _given(name)
