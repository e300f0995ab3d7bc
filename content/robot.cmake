# The robot place-value activity's demo movies (sources written by tools/robot_movies.py, kept in
# the tree): built into the site, which the sample screens open.
file(GLOB _robot_movies CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/site/src/math2/selected-2nd/robot-*.zms)
if(_robot_movies)
  list(SORT _robot_movies)
  zb_movies(OUT_DIR ${ZB_SITE_OUT}/mi/math2/selected-2nd SOURCES ${_robot_movies})
endif()
