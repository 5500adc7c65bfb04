# The widget kit the windows are built from: docking with margins, panels, the page control, the
# touch keyboards, the digits-only edit field, the mark of refused input, one-line pastes, the list
# boxes, the string grid, the save dialog, message boxes, the exception display and the design fonts.
add_library(zyq_platform_widgets STATIC
  colors.h controls.h
  design_fonts.h design_fonts.cpp
  dock_layout.h dock_layout.cpp
  panel.h panel.cpp
  page_control.h page_control.cpp
  touch_keyboard.h touch_keyboard.cpp
  digits_edit.h digits_edit.cpp
  refused_mark.h refused_mark.cpp
  one_line_paste.h one_line_paste.cpp
  list_box.h list_box.cpp
  check_list_box.h check_list_box.cpp
  string_grid.h string_grid.cpp
  save_dialog.h save_dialog.cpp
  message_box.h message_box.cpp
  full_screen.h full_screen.cpp
  exception_display.h exception_display.cpp)
target_include_directories(zyq_platform_widgets PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zyq_platform_widgets PUBLIC Qt6::Widgets)
