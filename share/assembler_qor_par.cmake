# Assembles qor.par from its sections: the header records, the keyword
# dictionary, the drawing parameters and an optional start-up command section.
#   cmake -DENTETE=... -DDICTIONNAIRE=... -DDESSIN=... -DDEMARRAGE=... -DSORTIE=... -P assembler_qor_par.cmake
file(READ ${ENTETE} contenu)
if(EXISTS ${DICTIONNAIRE})
  file(READ ${DICTIONNAIRE} dico)
else()
  set(dico "0                            no dictionary words\n")
endif()
string(APPEND contenu "${dico}")
# The drawing parameters follow the dictionary: PARAMDESSIN reads them there.
if(DESSIN AND EXISTS ${DESSIN})
  file(READ ${DESSIN} dessin)
  string(APPEND contenu "${dessin}")
endif()
if(DEMARRAGE AND EXISTS ${DEMARRAGE})
  file(READ ${DEMARRAGE} demarrage)
  string(APPEND contenu "${demarrage}")
endif()
file(WRITE ${SORTIE}.tmp "${contenu}")
file(RENAME ${SORTIE}.tmp ${SORTIE})
