# The monkey-mash game's demo movies (sources written by tools/monkey_movies.py, kept in the
# tree, voiced when built): built into the site, which the sample screens open.
file(GLOB _monkey_movies CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/src/math2/selected-2nd/monkey-mash-*.zms)
if(_monkey_movies)
  list(SORT _monkey_movies)
  zb_movies(OUT_DIR ${ZB_SITE_OUT}/mi/math2/selected-2nd SOURCES ${_monkey_movies})
endif()
