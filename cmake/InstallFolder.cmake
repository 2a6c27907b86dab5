# Lays out the runnable installation folder build/app/: everything under data/install/, every
# database made from its schema file data/schema/<folder>/<name>.sql as <folder>/<name>.mdb, and the
# tables converted from the reference data of data/source/, and the pictures of ICONE\ drawn by
# tools/mkicone.cpp (see cmake/LayOut.cmake).
file(GLOB_RECURSE TALMOR_INSTALL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/install/*)
file(GLOB_RECURSE TALMOR_SCHEMA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/schema/*.sql)
file(GLOB_RECURSE TALMOR_SOURCE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/source/*.csv)
set(TALMOR_FOLDERS basi tornei archivi tabelle txt html Festival Challenges Gruppi_Classifica kvt ondrel fsi zrt ICONE swiss)
string(REPLACE ";" "," TALMOR_FOLDERS_CSV "${TALMOR_FOLDERS}")
set(stamp ${CMAKE_BINARY_DIR}/install-folder.stamp)
add_custom_command(OUTPUT ${stamp}
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DDEST=${TALMOR_APP_DIR}
          -DMKDB=$<TARGET_FILE:talmor-mkdb> -DMKDATI=$<TARGET_FILE:talmor-mkdati> -DMKICONE=$<TARGET_FILE:talmor-mkicone>
          -DFOLDERS=${TALMOR_FOLDERS_CSV}
          -P ${CMAKE_SOURCE_DIR}/cmake/LayOut.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
  DEPENDS ${TALMOR_INSTALL_FILES} ${TALMOR_SCHEMA_FILES} ${TALMOR_SOURCE_DATA} talmor-mkdb talmor-mkdati talmor-mkicone
          ${CMAKE_SOURCE_DIR}/cmake/LayOut.cmake
  VERBATIM
  COMMENT "Laying out the installation folder ${TALMOR_APP_DIR}")
add_custom_target(install_folder ALL DEPENDS ${stamp})
