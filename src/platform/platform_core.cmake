add_library(zyq_platform_core STATIC
  d2xx.h
  serial_d2xx.h serial_d2xx.cpp
  computer_beep.h computer_beep.cpp
  system_clock.h system_clock.cpp)
target_include_directories(zyq_platform_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zyq_platform_core PUBLIC Qt6::Core Qt6::SerialPort PRIVATE PkgConfig::ALSA)
