add_library(zyq_platform_core STATIC
  d2xx.h
  serial_d2xx.h serial_d2xx.cpp
  serial_latency.h serial_latency.cpp
  computer_beep.h computer_beep.cpp
  system_clock.h system_clock.cpp
  text_editor.h text_editor.cpp
  program_options.h program_options.cpp
  language.h language.cpp
  phrase.h phrase.cpp
  file_status.h file_status.cpp
  whole_file.h whole_file.cpp)
target_include_directories(zyq_platform_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zyq_platform_core PUBLIC Qt6::Core Qt6::SerialPort zyq_translations PRIVATE PkgConfig::ALSA)
# The version --version prints: the project version, set in one place.
target_compile_definitions(zyq_platform_core PRIVATE ZYQ_VERSION="${PROJECT_VERSION}")
