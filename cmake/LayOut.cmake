# Script mode: copies data/install into DEST, makes each database from its schema file, then fills
# the installation tables from the reference data of data/source/ (tools/mkdati.cpp).
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
foreach(f IN LISTS FOLDERS)
  file(MAKE_DIRECTORY ${DEST}/${f})
endforeach()
if(EXISTS ${SRC}/data/install)
  file(COPY ${SRC}/data/install/ DESTINATION ${DEST})
endif()
file(GLOB_RECURSE schemas RELATIVE ${SRC}/data/schema ${SRC}/data/schema/*.sql)
foreach(s IN LISTS schemas)
  string(REGEX REPLACE "\\.sql$" ".mdb" db ${s})
  get_filename_component(dir ${DEST}/${db} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(REMOVE ${DEST}/${db})
  execute_process(COMMAND ${MKDB} ${SRC}/data/schema/${s} ${DEST}/${db} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "making ${db} from ${s} failed")
  endif()
endforeach()

# Installation tables converted from data/source/, never typed by hand.
function(mkdati)
  execute_process(COMMAND ${MKDATI} ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "talmor-mkdati ${ARGN} failed")
  endif()
endfunction()
if(NOT EXISTS ${DEST}/archivi/database.mdb)
  message(FATAL_ERROR "archivi/database.mdb was not made from data/schema/archivi/database.sql")
endif()
# ProvReg of the local archive, from province.csv (cross-checked against regioni.csv).
mkdati(provreg ${SRC}/data/source/province.csv ${SRC}/data/source/regioni.csv ${DEST}/archivi/database.mdb)
# tabelle\reg_prov.dat, the province table of the circuit statistics, from province.csv.
mkdati(regprov ${SRC}/data/source/province.csv ${DEST}/tabelle/reg_prov.dat)
# tabelle\nazionifide.txt, from fide_federations.csv (Windows-1252, CR LF).
mkdati(nazionifide ${SRC}/data/source/fide_federations.csv ${DEST}/tabelle/nazionifide.txt)
# tabelle\circoli.kls: an empty clubs table, unless data/install ships one.
if(NOT EXISTS ${DEST}/tabelle/circoli.kls)
  file(WRITE ${DEST}/tabelle/circoli.kls "")
endif()
# tabelle\TabellaA.Elo, from FIDE's tables fide_pd_table.csv and fide_dp_table.csv (CR LF).
mkdati(tabellaelo ${SRC}/data/source/fide_pd_table.csv ${SRC}/data/source/fide_dp_table.csv
       ${DEST}/tabelle/TabellaA.Elo)
# ICONE\: the pictures of the picture buttons and of the withdrawal box, drawn by tools/mkicone.cpp.
execute_process(COMMAND ${MKICONE} ${DEST}/ICONE RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "talmor-mkicone failed")
endif()
# html\grafiche\logochallenge.jpg: the circuit logo of the circuit index page, drawn by the same tool.
file(MAKE_DIRECTORY ${DEST}/html/grafiche)
execute_process(COMMAND ${MKICONE} --logo-challenge ${DEST}/html/grafiche/logochallenge.jpg RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "talmor-mkicone --logo-challenge failed")
endif()
