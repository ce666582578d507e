# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the window reads against what it is drawn on, under the colour schemes that
learners use on Linux: Qt's own palette, and GNOME's light, dark and high-contrast styles through
Qt's GTK platform theme, and KDE's Breeze Dark and a high-contrast scheme through Qt's KDE theme.
Read from captures of the real window: for each control, the ink (the pixel that stands out most
from the background) against the background (its commonest colour). Normal text, and the grey
counter, which the learner reads too, reads at 4.5:1 or more, dimmed text (a hidden or a peeking
answer) at 3:1 or more; the counter and dimmed text are visibly dimmer than the normal text on the
same background: their lightness lies between the normal ink's and the background's, 12 units of
CIE lightness or more from the normal ink's. Each class prints its figures, one line a control, as
docs/colours.md quotes them."""
import shutil
import tempfile
import unittest
from pathlib import Path

from harness import config, form, x11
from harness.cases import SessionTestCase
from harness.preconditions import requires
from harness.program import Program
from harness.rows import check_each_row
from harness.screen import luminance, settled_shot

NORMAL, DIMMED, LIGHTNESS_GAP = 4.5, 3.0, 12
LABELS = ["LblMeaning", "LblMeaningItalic", "LblPresent", "LblPresentItalic", "LblPast",
          "LblPastItalic", "LblParticiple", "LblParticipleItalic", "LblMode", "LblDeveloper"]
FIELDS = ["EdtMeaning", "EdtPresent", "EdtPast", "EdtParticiple"]


def inside(name, left=0, top=0, right=0, bottom=0):
    """The control's rectangle with the margins given left out, as WIDTHxHEIGHT+X+Y."""
    x, y, width, height = form.rectangle(name)
    return f"{width - left - right}x{height - top - bottom}+{x + left}+{y + top}"


# Inside the answer fields' and the button's frames, the radio buttons' captions beside their
# marks, and the list's first entry (selected) and some entries below it.
REGIONS = {
    **{name: inside(name) for name in LABELS},
    **{name: inside(name, 4, 4, 4, 4) for name in FIELDS},
    "RadShow": inside("RadShow", left=20), "RadHide": inside("RadHide", left=20),
    "BtnClose": inside("BtnClose", 8, 8, 8, 8),
    "Listbox, selected entry": "110x17+30+27", "Listbox, other entries": "110x80+30+100",
    "LblCounter": inside("LblCounter"),
}


def lightness(colour):
    """CIE 1976 lightness L*, 0 for black to 100 for white."""
    y = luminance(colour)
    return 116 * y ** (1 / 3) - 16 if y > 216 / 24389 else 24389 / 27 * y


class SchemeChecks:
    """The checks, for the scheme that the environment of a test class beside SessionTestCase
    sets: the window captured in the Show mode, in the Hide mode with the past tense shown always,
    and with the present tense peeking."""
    environment = {}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The platform theme's own style, whatever the desktop that runs the tests overrides.
        cls.program = Program(environment={"QT_STYLE_OVERRIDE": "", **cls.environment})
        cls.addClassCleanup(cls.program.stop)
        cls.window = x11.active_window_of(cls.program.pid)
        # Painted: every text that the checks read shows ink, where a window, or a part of it,
        # mapped but not drawn yet is one colour.
        cls.shown = cls.settled("shown", lambda shot: all(
            shot.inked(region) for region in REGIONS.values()))
        x11.click_control(cls.window, "ChkPast")
        x11.click_control(cls.window, "RadHide")
        cls.hidden = cls.settled("hidden", lambda shot: shot.ink(REGIONS["EdtMeaning"]) !=
                                 cls.shown.ink(REGIONS["EdtMeaning"]))
        x11.xdotool("mousemove", "--window", cls.window, *form.centre("EdtPresent"))
        cls.peeking = cls.settled("peeking", lambda shot: shot.signature(REGIONS["EdtPresent"]) !=
                                  cls.hidden.signature(REGIONS["EdtPresent"]))
        print(f"\n{cls.__name__}: {cls.__doc__.strip()}")
        for state in ("shown", "hidden", "peeking"):
            for name, region in REGIONS.items():
                ink, background, ratio = getattr(cls, state).ink(region)
                print(f"  {state:8} {name:24} ink {ink} on {background}: {ratio:.2f}:1")

    @classmethod
    def settled(cls, name, changed):
        """A capture of the window once it shows the change and two captures in a row agree."""
        return settled_shot(cls.window, config.work_dir(f"contrast-{cls.__name__}"), name, changed)

    def assertReads(self, shot, name, least):
        ink, background, ratio = shot.ink(REGIONS[name])
        self.assertGreaterEqual(round(ratio, 2), least, f"{name}: {ink} on {background}")
        return ratio

    def test_answers_labels_and_captions_read(self):
        names = [*LABELS, *FIELDS, "RadShow", "RadHide", "BtnClose", "Listbox, selected entry",
                 "Listbox, other entries"]
        check_each_row(self, [(name,) for name in names], lambda row: row[0],
                       lambda name: self.assertReads(self.shown, name, NORMAL))
        with self.subTest("EdtPast, shown always in the Hide mode"):
            self.assertReads(self.hidden, "EdtPast", NORMAL)

    def test_dimmed_text_reads_and_is_dimmer(self):
        # Each grey or dimmed text, the contrast it reads at, and the normal text on the same
        # background.
        check_each_row(self, [
            ("the counter", self.shown, "LblCounter", NORMAL, self.shown, "LblMeaning"),
            ("the English, hidden", self.hidden, "EdtMeaning", DIMMED, self.shown, "EdtMeaning"),
            ("the present tense, hidden", self.hidden, "EdtPresent", DIMMED, self.hidden,
             "EdtPast"),
            ("the present tense, peeking", self.peeking, "EdtPresent", DIMMED, self.hidden,
             "EdtPast")], lambda row: row[0], self.reads_dimmer)

    def reads_dimmer(self, what, shot, name, least, normal_shot, normal_name):
        self.assertReads(shot, name, least)
        ink, background, _ = shot.ink(REGIONS[name])
        normal = normal_shot.ink(REGIONS[normal_name])[0]
        dimmed, ground, beside = lightness(ink), lightness(background), lightness(normal)
        self.assertTrue(min(beside, ground) < dimmed < max(beside, ground),
                        f"{name}: {ink} not between {normal} and {background}")
        self.assertGreaterEqual(round(abs(dimmed - beside), 1), LIGHTNESS_GAP,
                                f"{name}: {ink} beside {normal} on {background}")

class QtDefault(SchemeChecks, SessionTestCase):
    """Qt's own palette, with no desktop's theme."""
    environment = {"QT_QPA_PLATFORMTHEME": "generic", "XDG_CURRENT_DESKTOP": ""}


@requires("qt_gtk_theme")
class GnomeLight(SchemeChecks, SessionTestCase):
    """GNOME's light style, Adwaita, through Qt's GTK platform theme."""
    environment = {"QT_QPA_PLATFORMTHEME": "gtk3", "XDG_CURRENT_DESKTOP": "GNOME",
                   "GTK_THEME": "Adwaita"}


@requires("qt_gtk_theme")
class GnomeDark(SchemeChecks, SessionTestCase):
    """GNOME's dark style, Adwaita:dark, through Qt's GTK platform theme."""
    environment = {**GnomeLight.environment, "GTK_THEME": "Adwaita:dark"}


@requires("qt_gtk_theme")
class GnomeHighContrast(SchemeChecks, SessionTestCase):
    """GNOME's high-contrast style, HighContrast, through Qt's GTK platform theme."""
    environment = {**GnomeLight.environment, "GTK_THEME": "HighContrast"}


@requires("qt_gtk_theme")
class GnomeHighContrastInverse(SchemeChecks, SessionTestCase):
    """GNOME's inverse high-contrast style, HighContrastInverse, through Qt's GTK platform
    theme."""
    environment = {**GnomeLight.environment, "GTK_THEME": "HighContrastInverse"}


class KdeScheme(SchemeChecks):
    """A scheme in KDE's kdeglobals format, `scheme` in schemes/, through Qt's KDE platform
    theme, which reads it from there."""
    scheme = ""

    @classmethod
    def setUpClass(cls):
        config_home = tempfile.mkdtemp(prefix="kde-config-")
        cls.addClassCleanup(shutil.rmtree, config_home, ignore_errors=True)
        shutil.copy(Path(__file__).with_name("schemes") / cls.scheme,
                    Path(config_home) / "kdeglobals")
        cls.environment = {"QT_QPA_PLATFORMTHEME": "kde", "KDE_SESSION_VERSION": "5",
                           "XDG_CURRENT_DESKTOP": "KDE", "XDG_CONFIG_HOME": config_home}
        super().setUpClass()


class KdeBreezeDark(KdeScheme, SessionTestCase):
    """KDE's Breeze Dark, through Qt's KDE platform theme (schemes/breeze-dark-kdeglobals)."""
    scheme = "breeze-dark-kdeglobals"


class KdeHighContrast(KdeScheme, SessionTestCase):
    """A high-contrast scheme, light on black, through Qt's KDE platform theme
    (schemes/high-contrast-kdeglobals)."""
    scheme = "high-contrast-kdeglobals"


if __name__ == "__main__":
    unittest.main()
