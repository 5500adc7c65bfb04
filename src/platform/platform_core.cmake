add_library(zyq_platform_core STATIC d2xx.h)
set_target_properties(zyq_platform_core PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(zyq_platform_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zyq_platform_core PUBLIC Qt6::Core Qt6::SerialPort PRIVATE PkgConfig::ALSA)
