// Graphics drivers of the drawing mode: type lists, workstation opening,
// output-file table.
#include "Graphique/XXDS7_PIL_MOD.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/UNITES_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace XXDS7_PIL_MOD {

namespace {

// The screen types.
constexpr int IPILEC[] = {1, 2, 3, 4};

// The plotter types and the output row of each (types sharing a row are
// variants of one plotter language; the graphics configuration gives them
// their drivers): 3 HPGL, 4 Tektronix, 5 HP-GL/2, 6 DXF, 8 PostScript, 9 the
// printer (20 and 21), 10 BGL, 11 Calcomp, 12 Encapsulated PostScript.
struct Traceur {
  int type, ligne;
};
constexpr Traceur IPILTR[] = {{6, 3},   {5, 3},   {8, 3},   {7, 3},   {9, 3},   {10, 4},  {11, 4},
                              {13, 5},  {14, 5},  {12, 6},  {15, 8},  {16, 8},  {17, 8},  {18, 8},
                              {20, 9},  {21, 9},  {22, 10}, {23, 10}, {24, 10}, {25, 10}, {26, 11},
                              {27, 11}, {28, 11}, {29, 11}, {30, 12}, {31, 12}};

// The output row of the DXF file.
constexpr int LIGNE_DXF = 6;
// Messages of the drawing files: a DXF file replaced by a new drawing.
constexpr int MSG_FICHIER_DESSIN = 2280, MSG_DXF_REMPLACE = 1;

// The single-precision 0.14 widened, as the frame drawing reads it.
const double XFENET_ECRAN = static_cast<double>(0.14f);

// Opens the two transformations of device d on its workstation and leaves
// all three of the workstation inactive.
void LOC_TRANSFORMATIONS(Postes& postes, int d) {
  auto& t = postes.DS1_PRM_ITRN[std::size_t(d)];
  QOR_BEKGKS_IHM::BEK_OUVRIR_TRANSFORMATION0(postes.DS1_PRM_IPOSTE[std::size_t(d)], t[0]);
  QOR_BEKGKS_IHM::BEK_OUVRIR_TRANSFORMATION0(postes.DS1_PRM_IPOSTE[std::size_t(d)], t[1]);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(postes.DS1_PRM_IPOSTE[std::size_t(d)]);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(t[0]);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(t[1]);
}

// The screen workstation of a screen type, on the connection file.
void LOC_OUVRIR_ECRAN(Postes& postes, int mode, int type, int& statut) {
  if (mode == 0) DS1_FERMER_POSTE_ECRAN(postes);
  postes.DR1_XFENET[0] = XFENET_ECRAN;
  const std::string chemin = DS1_CHEMIN_CONNEXION();
  const int lg = int(chemin.size());
  // A missing connection file is created empty (the window then takes the
  // driver's own name); the read-only opening decides.
  int s = 0;
  QOR_OUVRIR_FICH_LECTECRIT_DEBUT(postes.DS1_IWD_IWCNX, lg, chemin, s);
  UNITES_MOD::FERMER(postes.DS1_IWD_IWCNX);
  QOR_OUVRIR_FICH_LECTSEUL(postes.DS1_IWD_IWCNX, lg, chemin, statut);
  if (statut != 0) {
    UNITES_MOD::FERMER(postes.DS1_IWD_IWCNX);
    std::printf(" Probleme d'ouverture du fichier : %s\n", chemin.c_str());
    std::fflush(stdout);
    return;
  }
  QOR_BEKGKS_IHM::BEK_OUVRIR_POSTE0(type, postes.DS1_IWD_IWCNX, postes.DS1_PRM_IPOSTE[0]);
  UNITES_MOD::FERMER(postes.DS1_IWD_IWCNX);
  int erreur = 0, procedure = 0;
  BEK_TRNS_MOD::BEK_QL_ERREUR(erreur, procedure);
  if (erreur != 0) {
    std::printf(" ierr, iproc %d %d\n", erreur, procedure);
    std::fflush(stdout);
  }
  // A warning still opens; no workstation is a failure, never an open
  // drawing mode on a dead screen.
  if (postes.DS1_PRM_IPOSTE[0] == 0) {
    statut = 1;
    return;
  }
  LOC_TRANSFORMATIONS(postes, 0);
}

// The file workstation of a plotter type, on its row's file.
void LOC_OUVRIR_TRACEUR(Postes& postes, int mode, int type, int ligne, int& statut) {
  if (mode == 0 && postes.DS1_PRM_IPOSTE[1] != 0) {
    BEK_TRNS_MOD::BEK_FERMER_POSTE(postes.DS1_PRM_IPOSTE[1]);
    postes.DS1_PRM_IPOSTE[1] = 0;
  }
  postes.DR1_XFENET[1] = 0;
  int& marque = postes.DS1_IWD_IWTRA[std::size_t(ligne)];
  // The print file, the file of types 30 and 31 (one drawing a file, its
  // connection 0 cannot carry the mark) and the DXF file (one document a
  // file: readers stop at the first end of file) are always written anew.
  const bool neuf = marque < 0 || ligne == 1 || ligne == LIGNE_DXF || ligne == 12;
  const int cnx = std::abs(marque);
  if (type != 20 && type != 21) {
    const std::string& nom = postes.DS1_IWD_NOM[std::size_t(ligne)];
    int s = 0;
    // The file is written under a temporary name and takes its name when
    // complete (DS1_FERMER_FICHIER_TRACEUR): a cut drawing never stands
    // under it. A file rewritten loses its old drawings whole.
    if (nom.empty()) {
      statut = STATUT_SANS_NOM;
      return;
    }
    // A device or a FIFO is written in place; a link, a folder or another
    // kind of file is refused, left as it is.
    const bool remplace = QOR_GENRE_FICHIER(nom) == QOR_GENRE_ORDINAIRE;
    UNITES_MOD::OUVRIR_SEQUENTIEL(cnx, nom, neuf ? UNITES_MOD::ACCES_PUBLICATION : UNITES_MOD::ACCES_PUBLICATION_AJOUT,
                                  s);
    if (s != 0) {
      // Said here with the file and the cause (a full disk, a link).
      QORERR_MOD::QORERR_OUVERTURE_IMPOSSIBLE(nom);
      statut = 2;
      return;
    }
    if (remplace && ligne == LIGNE_DXF)
      QORERR_MOD::QORERR_SIGNALER(MSG_FICHIER_DESSIN, MSG_DXF_REMPLACE, 0, TEXTE_MOD::UTF8_VERS_CP1252(nom));
  }
  QOR_BEKGKS_IHM::BEK_OUVRIR_POSTE0(type, cnx, postes.DS1_PRM_IPOSTE[1]);
  int erreur = 0, procedure = 0;
  BEK_TRNS_MOD::BEK_QL_ERREUR(erreur, procedure);
  if (erreur == -110) statut = 3;
  else if (erreur != 0 || postes.DS1_PRM_IPOSTE[1] == 0)
    statut = 1;
  if (statut != 0) {
    // Nothing drawn: the file keeps what it held.
    if (type != 20 && type != 21) UNITES_MOD::FERMER(cnx, /*supprimer=*/true);
    return;
  }
  // Written from its start once: the next drawings are appended. A failed
  // opening keeps the mark, so that the file is still rewritten next time.
  marque = cnx;
  LOC_TRANSFORMATIONS(postes, 1);
}

// One branch of the driver command, as read.
struct Commande {
  int cas = 5;              // 1 a driver, 2 the keyword alone, 3 the port, 5 syntax error
  int mot = 0;              // the keyword of the branch
  int couleur = 0;          // colour item (1 black and white, 2 colour, 3 as the device allows)
  double type = 0;          // the driver type read (0: none)
  bool a_type = false;
  std::string texte;        // the last text read (a file or port name)
  bool a_texte = false;
};

bool LOC_MOT_PILOTE(int code) {
  return code == QOR_MOTS_CLES::MOT_ECRAN || code == QOR_MOTS_CLES::MOT_TRACEUR || code == QOR_MOTS_CLES::MOT_PORT;
}

// Reads the branch after its keyword; the token that ends it stays
// pending (the end of the line, or the keyword of the next command).
void LOC_LIRE_COMMANDE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB,
                       Commande& c, int& ier) {
  using namespace QOR_MOTS_CLES;
  const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  auto suivant = [&] {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, VB, KB, ier);
    return ier == 0;
  };
  auto fin = [&] {
    return e.type == DEC_MOD::JETON_FIN_LIGNE || e.type == DEC_MOD::JETON_FIN_ENTREE ||
           (e.type == DEC_MOD::JETON_MOT && LOC_MOT_PILOTE(e.code));
  };
  c.mot = e.code;
  c.couleur = c.mot == MOT_ECRAN ? 2 : c.mot == MOT_TRACEUR ? 1 : 0;
  if (!suivant()) return;
  if (e.type == DEC_MOD::JETON_FIN_LIGNE || e.type == DEC_MOD::JETON_FIN_ENTREE) {
    c.cas = c.mot == MOT_PORT ? 5 : 2;
    return;
  }
  // What starts the branch: a number (ECRAN, TRACEUR) or a text (TRACEUR, PORT).
  if (e.type == DEC_MOD::JETON_NOMBRE && c.mot != MOT_PORT) {
    c.type = e.dernier_nombre;
    c.a_type = true;
  } else if (e.type == DEC_MOD::JETON_TEXTE && c.mot != MOT_ECRAN) {
    c.texte = std::string(CAR.texte(e.position, e.code));
    c.a_texte = true;
  } else {
    return;
  }
  if (!suivant()) return;
  if (c.mot == MOT_PORT) {
    c.cas = fin() && !(e.type == DEC_MOD::JETON_MOT && e.code == MOT_PORT) ? 3 : 5;
    return;
  }
  // Items in any order, the last of each kind counting.
  while (!fin()) {
    if (e.type == DEC_MOD::JETON_MOT && e.code == MOT_COULEUR) {
      c.couleur = 2;
    } else if (e.type == DEC_MOD::JETON_MOT && e.code == MOT_NOIRBLANC) {
      c.couleur = 1;
    } else if (c.mot == MOT_TRACEUR && e.type == DEC_MOD::JETON_MOT && e.code == MOT_RAYLEIGH) {
      c.couleur = 3;
    } else if (c.mot == MOT_TRACEUR && e.type == DEC_MOD::JETON_TEXTE) {
      c.texte = std::string(CAR.texte(e.position, e.code));
      c.a_texte = true;
    } else {
      return;
    }
    if (!suivant()) return;
  }
  c.cas = 1;
}

}  // namespace

void DS1_DEFINITIONPILOTEGRAPHIQUE(Postes& postes, bool actif, const std::function<void()>& disposer_fenetre,
                                   CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB,
                                   int& ier) {
  using namespace QOR_MOTS_CLES;
  ier = 0;
  Commande c;
  LOC_LIRE_COMMANDE(CAR, VA, KA, VB, KB, c, ier);
  if (ier != 0) return;
  const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  if (c.cas == 5) {
    QORERR_MOD::QORERR_SIGNALER(1098, 3);
    if (e.type != DEC_MOD::JETON_FIN_LIGNE && e.type != DEC_MOD::JETON_FIN_ENTREE) DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    return;
  }
  // The token that ended the branch is the next command's (or the line's end).
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 1;
  int ligne = 0, statut = 0;
  const std::string nom = TEXTE_MOD::CP1252_VERS_UTF8(QOR_NOM_FICHIER(c.texte));
  if (c.cas == 3) {
    DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(postes, 0, nom, statut);
  } else if (c.cas == 2) {
    postes.DS1_PRM_IPAGE = c.mot == MOT_TRACEUR ? 2 : 1;
  } else if (c.mot == MOT_ECRAN) {
    // Truncated, not rounded: 5.9 is type 5; a number no integer holds is
    // said (1116) and changes nothing.
    std::int32_t type = 0;
    if (!DEC_MOD::DEC_ENTIER(c.type, type, "ECRAN")) return;
    const int ancien = postes.DS1_IPLT[0], ancienne = postes.DS1_ICOUL[0];
    DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(postes, 2, type, ligne, statut);
    if (statut != 0) {
      QORERR_MOD::QORERR_SIGNALER(1098, 1);
      return;
    }
    postes.DS1_IPLT[0] = type;
    postes.DS1_ICOUL[0] = c.couleur - 1;
    if (actif && (type != ancien || postes.DS1_ICOUL[0] != ancienne)) {
      DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(postes, 0, type, ligne, statut);
      if (postes.DS1_PRM_IPOSTE[0] != 0) disposer_fenetre();
    }
  } else {
    std::int32_t type = postes.DS1_IPLT[1];
    if (c.a_type && c.type > 0 && !DEC_MOD::DEC_ENTIER(c.type, type, "TRACEUR")) return;
    // An invalid type is said once, whether a file is named or not.
    if (c.a_texte) {
      DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(postes, type, nom, statut);
      if (statut != 0) {
        QORERR_MOD::QORERR_SIGNALER(1098, 2);
        return;
      }
    }
    DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(postes, 3, type, ligne, statut);
    if (statut != 0) {
      QORERR_MOD::QORERR_SIGNALER(1098, 2);
      return;
    }
    postes.DS1_IPLT[1] = type;
    postes.DS1_ICOUL[1] = c.couleur - 1;
  }
}

std::string DS1_CHEMIN_CONNEXION() {
  return (QOR_CHN_MOD::QOR_CHN_ADREXE() + "/ressources/bekgks/win.cnx").substr(0, QOR_FICH_LG_NOM_MAX);
}

void DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(Postes& postes, int mode, int type, int& ligne, int& statut) {
  statut = 0;
  const bool ecran = mode != 3 && std::find(std::begin(IPILEC), std::end(IPILEC), type) != std::end(IPILEC);
  bool traceur = false;
  if (mode != 2)
    for (const Traceur& t : IPILTR)
      if (t.type == type) {
        traceur = true;
        ligne = mode == 4 ? 1 : mode == 5 ? 2 : mode == 6 ? 12 : t.ligne;
        if (mode >= 4 && mode <= 6)
          postes.DS1_IWD_IWTRA[std::size_t(ligne)] = -std::abs(postes.DS1_IWD_IWTRA[std::size_t(ligne)]);
        break;
      }
  if (!ecran && !traceur) statut = 1;
  if (mode == 2 || mode == 3 || statut != 0) return;
  if (ecran)
    LOC_OUVRIR_ECRAN(postes, mode, type, statut);
  else
    LOC_OUVRIR_TRACEUR(postes, mode, type, ligne, statut);
}

void DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(Postes& postes, int type, std::string_view nom, int& statut) {
  statut = 0;
  int ligne = 0;
  if (type >= 1) {
    DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(postes, 3, type, ligne, statut);
    if (statut != 0) return;
    postes.DS1_IWD_IWTRA[std::size_t(ligne)] = -std::abs(postes.DS1_IWD_IWTRA[std::size_t(ligne)]);
  }
  postes.DS1_IWD_NOM[std::size_t(ligne)] = std::string(nom.substr(0, std::size_t(DS1_IWD_LGMAX)));
}

bool DS1_FERMER_FICHIER_TRACEUR(const Postes& postes, int ligne) {
  if (ligne < 1 || ligne >= NB_LIGNES || postes.DS1_IPLT[1] == 20 || postes.DS1_IPLT[1] == 21) return true;
  return UNITES_MOD::FERMER(std::abs(postes.DS1_IWD_IWTRA[std::size_t(ligne)]));
}

void DS1_FERMER_POSTE_ECRAN(Postes& postes) {
  if (postes.DS1_PRM_IPOSTE[0] == 0) return;
  BEK_TRNS_MOD::BEK_EFFACER_POSTE(postes.DS1_PRM_IPOSTE[0]);
  BEK_TRNS_MOD::BEK_FERMER_POSTE(postes.DS1_PRM_IPOSTE[0]);
  postes.DS1_PRM_IPOSTE[0] = 0;
  postes.DS1_PRM_ITRN[0] = {};
}

}  // namespace XXDS7_PIL_MOD
