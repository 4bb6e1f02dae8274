# Fails when a layer includes from a layer above it: the logic from the widgets or the program,
# or from Qt's picture and widget modules; the widgets from the program; the dialogs and editors
# from the main window, which opens them and wires their results. The build catches the layers'
# faults where code is called or a Qt header is named bare (<QWidget>); this catches them where a
# header is only included.
#   cmake -DSOURCE_DIR=<src folder> -P layer_includes.cmake
set(rules
    "logic|#include \"(widgets|app)/|#include <Qt(Gui|Widgets)"
    "widgets|#include \"app/"
    "widgets/dialogs|#include \"widgets/window/"
    "widgets/editors|#include \"widgets/window/")
set(faults "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(POP_FRONT parts layer)
    list(JOIN parts "|" pattern)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" lines REGEX "${pattern}")
        foreach(line IN LISTS lines)
            file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
            string(APPEND faults "  ${relative}: ${line}\n")
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "A layer includes from a layer above it:\n${faults}")
endif()
