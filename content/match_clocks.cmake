# The match-clocks game's demo movies (sources written by tools/clock_movies.py, kept in the
# tree): the game's movie and its reward under the site's mi/math/measure, the theme clocks and
# the plain clocks under mi/math/objects.
foreach(_dir measure objects)
  file(GLOB _clock_movies CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/src/math/${_dir}/*.zms)
  if(_clock_movies)
    list(SORT _clock_movies)
    zb_movies(OUT_DIR ${ZB_SITE_OUT}/mi/math/${_dir} SOURCES ${_clock_movies})
  endif()
endforeach()
