# Files installed compressed, as Debian wants its manual pages and
# changelogs: gzip at its best, with no name and no time stamp inside, so the
# same source always gives the same bytes.
include_guard(GLOBAL)
find_program(GZIP gzip REQUIRED)

# comprimir_gzip(DESTINO ORIGEN): a rule that makes DESTINO, a path in the
# build tree ending in ".gz", from ORIGEN. A target of the same folder must
# depend on DESTINO for the rule to run.
function(comprimir_gzip destino origen)
  string(REGEX REPLACE "\\.gz$" "" copia ${destino})
  add_custom_command(OUTPUT ${destino}
    COMMAND ${CMAKE_COMMAND} -E copy ${origen} ${copia}
    COMMAND ${GZIP} -9nf ${copia}
    DEPENDS ${origen}
    VERBATIM)
endfunction()
