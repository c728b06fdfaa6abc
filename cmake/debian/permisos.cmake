# Run by CPack on the staged files before it packs them: every directory
# 0755, as Debian wants, whatever the umask of whoever packs took off when
# the install made them.
file(GLOB_RECURSE carpetas LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(carpeta IN LISTS carpetas)
  if(IS_DIRECTORY ${carpeta} AND NOT IS_SYMLINK ${carpeta})
    file(CHMOD ${carpeta} DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
