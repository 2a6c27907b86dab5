# talmor_library(<folder> [DEPS lib...]): the widget-free library of src/<folder>/ (Qt Core/Gui at most).
# Every .cpp directly inside the folder belongs to it; src/<folder>/ui/ goes into talmor_ui.
function(talmor_library folder)
  cmake_parse_arguments(TL "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  add_library(talmor_${folder} STATIC ${srcs})
  target_include_directories(talmor_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(talmor_${folder} PUBLIC Qt6::Core Qt6::Gui ${TL_DEPS})
endfunction()
