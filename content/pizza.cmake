# The pizza fractions activity's demo movie (source written by tools/pizza_movies.py, kept in the
# tree): built into the site, which the sample screens open. Its sound strip is spoken at build time.
file(GLOB _pizza_movies CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/src/math2/multiply-divide/*.zms)
if(_pizza_movies)
  zb_movies(OUT_DIR ${ZB_SITE_OUT}/mi/math2/multiply-divide SOURCES ${_pizza_movies})
endif()
