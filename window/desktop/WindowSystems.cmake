# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window systems built into the window: each folder of one (x11/, wayland/, windows/) adds its
# class with tavolen_window_system(), and tavolen_choose_window_systems() then writes the one source
# that chooses among them by Qt's platform, so that a window system is added without touching the
# others.

# tavolen_window_system(CLASS HEADER): CLASS, declared in HEADER (from the source root), serves
# where its static serves(platform) says.
function(tavolen_window_system class header)
    set_property(GLOBAL APPEND PROPERTY tavolen_window_systems "${class}")
    set_property(GLOBAL APPEND PROPERTY tavolen_window_system_headers "${header}")
endfunction()

# tavolen_choose_window_systems(TARGET): adds to TARGET the source of windowSystemFor().
function(tavolen_choose_window_systems target)
    get_property(classes GLOBAL PROPERTY tavolen_window_systems)
    get_property(headers GLOBAL PROPERTY tavolen_window_system_headers)
    set(includes "")
    foreach(header IN LISTS headers)
        string(APPEND includes "#include \"${header}\"\n")
    endforeach()
    set(choices "")
    foreach(class IN LISTS classes)
        string(APPEND choices "    if (${class}::serves(platform))\n"
            "        return std::make_unique<${class}>();\n")
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/WindowSystemChoice.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/window/desktop/WindowSystemChoice.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()
