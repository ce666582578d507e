# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the text file IN to OUT with Windows' line endings, CR LF, without which Notepad before
# Windows 10 version 1809 shows a file as one line. Usage: cmake -DIN=... -DOUT=... -P crlf.cmake
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
