# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests that drive the whole program on a private display, one Python unittest module (or one
# class of it) per CTest test, on the harness in tests/gui/harness. They run on Debian's own
# python3, which has the harness's modules: the AT-SPI bindings and GLib's, through PyGObject.
# have_gui_harness is true where that python3 imports them all.
find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
tavolen_check(have_gui_harness python3 "${DEBIAN_PYTHON3}")
if(have_gui_harness)
    tavolen_python_modules_found(have_gui_harness ${DEBIAN_PYTHON3} gi gi.repository.GLib
        gi.repository.Gio pyatspi)
endif()
set(tavolen_gui_tests ${CMAKE_CURRENT_LIST_DIR})
# The environment of an install check whose one GUI step is the harness's command line.
set(tavolen_gui_step_environment PYTHONPATH=${tavolen_gui_tests} PYTHONDONTWRITEBYTECODE=1)

# tavolen_gui_test(NAME TESTS PROGRAM [LABEL LABEL] [SERIAL] [WRAPPER COMMAND...]
#                  [ENVIRONMENT VARIABLE=VALUE...]): the CTest test NAME runs TESTS (a module, or
# module.Class) against PROGRAM, through WRAPPER where given, with the variables given besides what
# every one gets: the form whose controls it clicks, and a folder of its own under this build's,
# which also holds Python's compiled modules, so that the source tree stays as it is. LABEL gives
# it that label and its time limit (tavolen_label); SERIAL runs it alone, as a test that starts X
# servers or a desktop session of its own must, so that they do not compete for displays.
function(tavolen_gui_test name tests program)
    cmake_parse_arguments(PARSE_ARGV 3 ARG "SERIAL" "LABEL" "WRAPPER;ENVIRONMENT")
    add_test(NAME ${name} COMMAND ${ARG_WRAPPER} ${DEBIAN_PYTHON3} -W ignore::DeprecationWarning
        -m unittest -v ${tests} WORKING_DIRECTORY ${tavolen_gui_tests})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "PYTHONPATH=${tavolen_gui_tests};TAVOLEN_PROGRAM=${program};TAVOLEN_FORM=${PROJECT_SOURCE_DIR}/window/TForm1.ui;TAVOLEN_WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/gui/${name};PYTHONPYCACHEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/gui/${name}/pycache;${ARG_ENVIRONMENT}")
    if(ARG_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
    endif()
    if(ARG_LABEL)
        tavolen_label(${ARG_LABEL} ${name})
    endif()
endfunction()
