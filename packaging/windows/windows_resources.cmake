# zyq_windows_resources(TARGET DESCRIPTION): gives a Windows program its version resource and the icon
# (zyq-rumbel.ico, made from zyq-rumbel.svg by make-icon.sh). Does nothing on other systems.
function(zyq_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(ZYQ_PROGRAM ${target})
  set(ZYQ_DESCRIPTION ${description})
  set(ZYQ_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/zyq-rumbel.ico)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
