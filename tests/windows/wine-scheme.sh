#!/usr/bin/env bash
# The Windows exe under a colour scheme set in the Wine prefix's registry before the start: every
# named colour of the form, read from the screen, is the scheme's colour of that role. The window's
# face is clBtnFace; the list and the answer fields but the first are clWindow, the first
# clInfoBk; their texts and the titles clWindowText; the counter and a hidden answer clGrayText;
# the bevel's top and left clBtnHighlight, its right and bottom clBtnShadow; the credit clMaroon.
# Usage: wine-scheme.sh IN_PREFIX PROGRAM SCHEME
#   IN_PREFIX runs a Windows program in a Wine prefix that holds SCHEME, a registry file.
set -euo pipefail
in_prefix=$1 program=$2 scheme=$3
source "$(dirname "$0")/wine-desktop.sh"
start_in_wine "$in_prefix" "$program"

# colour NAME: the scheme's colour of that name, as R G B.
colour() { grep "^\"$1\"=" "$scheme" | cut -d'"' -f4; }
# is_commonest REGION NAME: the region's background, its commonest colour, is the scheme's NAME.
is_commonest() { [[ $(commonest "$1") == "$(colour "$2")" ]]; }
# shows REGION NAME: the region holds the scheme's NAME, as text does: somewhere, exactly.
# shows_no: nowhere, not even nearly.
shows() { (($(nearest "$1" $(colour "$2")) == 0)); }
shows_no() { (($(nearest "$1" $(colour "$2")) > 32)); }

# Painting may still be under way when the window turns active.
face_shown() { take_shot && is_commonest 20x10+0+0 ButtonFace; }
check "clBtnFace: the window's face is ButtonFace ($(colour ButtonFace))" wait_until 5 face_shown

meaning=155x19+378+28 present=155x19+378+87 list_rows=100x80+30+100
counter=61x16+64+460 credit=150x16+281+460 title=117x19+188+86
check "clInfoBk: the English field is InfoWindow ($(colour InfoWindow), was $(commonest $meaning))" \
    is_commonest $meaning InfoWindow
check "clWindow: the present tense field is Window ($(colour Window))" is_commonest $present Window
check "clWindow: the verb list is Window" is_commonest $list_rows Window
for region in $meaning $present $list_rows $title; do
    check "clWindowText: WindowText ($(colour WindowText)) writes $region" shows "$region" WindowText
done
check "clGrayText: the counter is GrayText ($(colour GrayText)), nearest $(nearest $counter $(colour GrayText)) off" \
    shows $counter GrayText
check "clBtnHighlight: the bevel's top side is ButtonHilight ($(colour ButtonHilight))" \
    is_commonest 150x1+380+290 ButtonHilight
check "clBtnHighlight: its left side too" is_commonest 1x80+374+296 ButtonHilight
check "clBtnShadow: the bevel's right side is ButtonShadow ($(colour ButtonShadow))" \
    is_commonest 1x80+536+296 ButtonShadow
check "clBtnShadow: its bottom side too" is_commonest 150x1+380+385 ButtonShadow
maroon_shown() { (($(nearest $credit 128 0 0) == 0)); }
check "clMaroon: the credit is red 128, green 0, blue 0" maroon_shown

click_control RadHide
present_hidden() { take_shot && shows $present GrayText && shows_no $present WindowText; }
check "clGrayText: a hidden answer reads in GrayText, no longer in WindowText" wait_until 5 present_hidden
report
