# Makes the portable zip and the installer from one stripped install of the
# Windows build, in SALIDA, which holds nothing else:
#   SALIDA/NOMBRE/                 the install tree
#   SALIDA/NOMBRE.zip              that folder, zipped
#   SALIDA/NOMBRE-instalador.exe   the installer of the same files
# Run by the target paquetes_windows (cmake/empaquetado_windows.cmake) with
# -DCONSTRUCCION= -DSALIDA= -DNOMBRE= -DVERSION= -DPUBLICADOR= -DMAKENSIS= -DGUION=.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SALIDA})
set(arbol ${SALIDA}/${NOMBRE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCCION} --prefix ${arbol} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${NOMBRE}.zip --format=zip ${NOMBRE}
                WORKING_DIRECTORY ${SALIDA} COMMAND_ERROR_IS_FATAL ANY)

# The installer copies exactly the install tree and its uninstaller deletes
# exactly those files and then their folders, deepest first, if empty: it
# never removes a folder with everything in it, which would take the
# user's own files with it, or more, had the user chosen an existing folder.
file(GLOB_RECURSE archivos RELATIVE ${arbol} LIST_DIRECTORIES false ${arbol}/*)
list(SORT archivos)
set(instalar "")
set(borrar "")
set(carpetas "")
set(carpeta_actual "-")
foreach(archivo ${archivos})
  get_filename_component(carpeta ${archivo} DIRECTORY)
  string(REPLACE / \\ en_windows ${archivo})
  if(NOT carpeta STREQUAL carpeta_actual)
    set(carpeta_actual ${carpeta})
    string(REPLACE / \\ carpeta_en_windows "${carpeta}")
    if(carpeta)
      string(APPEND instalar "  SetOutPath \"$INSTDIR\\${carpeta_en_windows}\"\n")
      list(APPEND carpetas ${carpeta})
    else()
      string(APPEND instalar "  SetOutPath \"$INSTDIR\"\n")
    endif()
  endif()
  string(APPEND instalar "  File \"${arbol}/${archivo}\"\n")
  string(APPEND borrar "  Delete \"$INSTDIR\\${en_windows}\"\n")
endforeach()
# Every folder above a file's folder is a folder of the tree too.
foreach(carpeta ${carpetas})
  get_filename_component(arriba ${carpeta} DIRECTORY)
  while(arriba)
    list(APPEND carpetas ${arriba})
    get_filename_component(arriba ${arriba} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES carpetas)
list(SORT carpetas ORDER DESCENDING)
foreach(carpeta ${carpetas})
  string(REPLACE / \\ carpeta_en_windows ${carpeta})
  string(APPEND borrar "  RMDir \"$INSTDIR\\${carpeta_en_windows}\"\n")
endforeach()
file(WRITE ${SALIDA}/archivos.nsh
     "!macro INSTALAR_ARCHIVOS\n${instalar}  SetOutPath \"$INSTDIR\"\n!macroend\n"
     "!macro BORRAR_ARCHIVOS\n${borrar}!macroend\n")

string(REGEX MATCH "^[0-9]+\\.[0-9]+\\.[0-9]+" version_numerica ${VERSION})
execute_process(COMMAND ${MAKENSIS} -V2 -NOCD
                "-DVERSION=${VERSION}" "-DVERSION_NUMERICA=${version_numerica}.0"
                "-DPUBLICADOR=${PUBLICADOR}" "-DARBOL=${arbol}" "-DARCHIVOS=${SALIDA}/archivos.nsh"
                "-DSALIDA=${SALIDA}/${NOMBRE}-instalador.exe" ${GUION}
                COMMAND_ERROR_IS_FATAL ANY)
