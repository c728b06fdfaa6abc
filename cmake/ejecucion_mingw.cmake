# The MinGW-w64 runtime DLLs that the programs and the kit's Qt DLLs load,
# those of the compiler that builds them: BRENMORA_DLL_DE_EJECUCION, their
# paths on the build machine.
include_guard(GLOBAL)
set(BRENMORA_DLL_DE_EJECUCION)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE ruta OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${ruta}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  get_filename_component(ruta ${ruta} REALPATH)
  list(APPEND BRENMORA_DLL_DE_EJECUCION ${ruta})
endforeach()
