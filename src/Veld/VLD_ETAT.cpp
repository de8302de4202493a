// Engine state: cold start, the recording of failures, the access-error
// report, the engine's texts for its local codes, and the statistics.
#include <cstdio>
#include <cstring>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

using namespace VLD_COM_MOD;

namespace {

// Printed names of the primitives, 19 characters each, by primitive number.
constexpr const char* VK_PRIMIT[VLD_NB_PRIMITIVES + 1] = {
    "",
    "DEPART_A_FROID",      "OUVERTURE_BASE",     "OUVERTURE_CONNEXION", "OUVERTURE_S_ENTITE",
    "TRANSFERT_ENTIER",    "TRANSFERT_REEL_S",   "TRANSFERT_REEL_D",    "TRANSFERT_COMPLEXE",
    "TRANSFERT_LOGIQUE",   "TRANSFERT_CARACTERE", "SAUT_EN_LECTURE",    "FERMETURE_S_ENTITE",
    "FERMETURE_CONNEXION", "EFFACEMENT_MASSIF",  "EXISTENCE_ENTITE",    "EXISTENCE_S_ENTITE",
    "LISTAGE_ENTITES",     "LISTAGE_S_ENTITES",  "RECHERCHE_ENTITE",    "RECHERCHE_S_ENTITE",
    "FERMETURE_BASE",      "EXT_CODE_ERREUR",    "ETAT_BASE",           "ETAT_CONNEXION",
    "ETAT_S_ENTITE",       "SAUVEGARDE_BASES",   "APPEL_ERREUR_ACCES",  "ABANDON_S_ENTITE",
};

// Free-format integer, as the console report writes it (width 12).
std::string VK_ENTIER(std::int32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%12d", v);
  return b;
}

std::string VK_NOM_19(int primitive) {
  std::string s = primitive >= 1 && primitive <= VLD_NB_PRIMITIVES ? VK_PRIMIT[primitive] : "";
  s.resize(19, ' ');
  return s;
}

// Texts of the local codes, by primitive. Codes shared by the transfers.
const char* VK_TEXTE_TRANSFERT(int code) {
  switch (code) {
    case 4: return "aucune sous-entite ouverte pour un transfert";
    case 3: return "nombre de valeurs negatif";
    case 2: return "nombre maximum de blocs de la sous-entite atteint";
    case 1: return "echec d'ecriture ou de lecture d'un bloc de la sous-entite";
    default: return nullptr;
  }
}

const char* VK_TEXTE(int primitive, int code) {
  switch (primitive) {
    case PRIM_OUVERTURE_BASE:
      switch (code) {
        case 13: return "numero de base different de 1";
        case 12: return "base deja ouverte";
        case 11: return "unite logique d'index negative";
        case 10: return "unite logique de donnees negative";
        case 9: return "unites d'index et de donnees egales";
        case 6: return "ouverture ou creation impossible du fichier d'index";
        case OUV_BASE_VERROUILLEE:
          return "base deja ouverte par une autre execution (fichier d'index verrouille)";
        case 5: return "entete du fichier d'index illisible ou incoherent";
        case 4:
          return "base non fermee : l'execution qui l'a ouverte s'est arretee sans la fermer, "
                 "son contenu n'est pas sur";
        case OUV_BASE_TROP_GRANDE:
          return "base plus grande que les tables de cette execution : augmenter la taille de "
                 "la base dans qor.par";
        case 3: return "enregistrement de cles du fichier d'index illisible ou incoherent";
        case 2: return "reecriture impossible de l'entete du fichier d'index";
        case 1: return "ouverture impossible du fichier de donnees";
      }
      break;
    case PRIM_FERMETURE_BASE:
      switch (code) {
        case 6: return "numero de base different de 1";
        case 5: return "base non ouverte ou connexion encore active";
        case 4: return "ecriture impossible d'un enregistrement de cles";
        case 3: return "ecriture impossible de l'entete du fichier d'index";
        case 2: return "fermeture impossible du fichier d'index";
        case 1: return "fermeture impossible du fichier de donnees";
      }
      break;
    case PRIM_OUVERTURE_CONNEXION:
      switch (code) {
        case 6: return "numero de base different de 1";
        case 5: return "base non ouverte";
        case 4: return "numero de connexion hors de 1 a 15";
        case 3: return "connexion deja active";
        case 2: return "longueur du nom hors de 1 a 256";
        case 1: return "entite deja connectee sur la base";
      }
      break;
    case PRIM_OUVERTURE_S_ENTITE:
      switch (code) {
        case 6: return "une sous-entite est deja ouverte";
        case 5: return "numero de connexion hors de 1 a 15";
        case 4: return "connexion non active";
        case 3: return "numero de sous-entite hors limites";
        case 2: return "code d'acces hors de 1 a 4";
        case 1: return "sous-entite inexistante (lecture) ou rien a effacer";
      }
      break;
    case PRIM_FERMETURE_S_ENTITE:
    case PRIM_ABANDON_S_ENTITE:
      switch (code) {
        case 3: return "aucune sous-entite ouverte";
        case 2: return "nombre maximum de blocs de la sous-entite atteint : sous-entite non conservee";
        case 1: return "echec d'ecriture de la sous-entite : sous-entite non conservee";
      }
      break;
    case PRIM_FERMETURE_CONNEXION:
      switch (code) {
        case 3: return "une sous-entite est ouverte";
        case 2: return "numero de connexion hors de 1 a 15";
        case 1: return "connexion non active";
      }
      break;
    case PRIM_TRANSFERT_ENTIER:
    case PRIM_TRANSFERT_REEL_S:
    case PRIM_TRANSFERT_REEL_D:
    case PRIM_TRANSFERT_COMPLEXE:
    case PRIM_TRANSFERT_LOGIQUE:
    case PRIM_TRANSFERT_CARACTERE:
      return VK_TEXTE_TRANSFERT(code);
    case PRIM_SAUT_EN_LECTURE:
      switch (code) {
        case 5: return "sous-entite non ouverte en lecture";
        case 4: return "type de saut hors de 1 a 6";
        default: return VK_TEXTE_TRANSFERT(code);
      }
    case PRIM_EFFACEMENT_MASSIF:
    case PRIM_LISTAGE_ENTITES:
      switch (code) {
        case 6: return "numero de base different de 1";
        case 5: return "base non ouverte";
        case 4: return "longueur de CLE1 hors de 1 a 256";
        case 3: return "longueur de CLE2 hors de 1 a 256";
        case 2: return "CLE1 posterieure a CLE2";
        case 1:
          return primitive == PRIM_EFFACEMENT_MASSIF ? "rien a effacer" : "longueur de liste negative";
      }
      break;
    case PRIM_EXISTENCE_ENTITE:
      switch (code) {
        case 3: return "numero de base different de 1";
        case 2: return "base non ouverte";
        case 1: return "longueur du nom hors de 1 a 256";
      }
      break;
    case PRIM_EXISTENCE_S_ENTITE:
      switch (code) {
        case 3: return "numero de connexion hors de 1 a 15";
        case 2: return "connexion non active";
        case 1: return "numero de sous-entite hors limites";
      }
      break;
    case PRIM_LISTAGE_S_ENTITES:
      switch (code) {
        case 6: return "numero de connexion hors de 1 a 15";
        case 5: return "connexion non active";
        case 4: return "premier numero de sous-entite hors limites";
        case 3: return "second numero de sous-entite hors limites";
        case 2: return "second numero inferieur au premier";
        case 1: return "longueur de liste negative";
      }
      break;
    case PRIM_RECHERCHE_ENTITE:
      switch (code) {
        case 5: return "numero de base different de 1";
        case 4: return "base non ouverte";
        case 3: return "longueur du nom hors de 1 a 256";
        case 2: return "code relation hors de 1 a 3";
        case 1: return "base vide ou entite non trouvee";
      }
      break;
    case PRIM_RECHERCHE_S_ENTITE:
      switch (code) {
        case 5: return "numero de connexion hors de 1 a 15";
        case 4: return "connexion non active";
        case 3: return "numero de sous-entite hors limites";
        case 2: return "code relation hors de 1 a 3";
        case 1: return "base vide ou sous-entite non trouvee";
      }
      break;
    case PRIM_ETAT_BASE:
      if (code == 1) return "numero de base different de 1";
      break;
    case PRIM_ETAT_CONNEXION:
      if (code == 1) return "numero de connexion hors de 1 a 15";
      break;
  }
  return nullptr;
}

}  // namespace

// ---- recording ---------------------------------------------------------------------------------

void VK_CAUSE(int cause, int errno_systeme) {
  VLD_CAUSE = cause;
  VLD_ERRNO = errno_systeme;
}

void VK_INIT_CODE_ERREUR(int primitive, int code) {
  VLD_CODE_LOCAL = code;
  VLD_PRIMITIVE_ERREUR = primitive;
  if (VLD_RAPPORT_AUTO) VLD_ERREUR_ACCES(primitive, code);
}

// ---- cold start --------------------------------------------------------------------------------

void VLD_DEPART_A_FROID_0(std::int32_t bd_taille_base) {
  VLD_VERIFIER_FIL("VLD_DEPART_A_FROID_0");
  VLD_PARAMETRES_MOD::VLD_PAR_INIT_VELD_PARAMETRE(bd_taille_base);
  VLD_COM_ALLOUER_VELD_INI();
}

void VLD_DEPART_A_FROID() {
  VLD_VERIFIER_FIL("VLD_DEPART_A_FROID");
  ++VLD_GENERATION;
  // A base still open is abandoned: its files are let go without a write.
  if (VLD902_ETATBD > BASE_FERMEE) VK_LIBERER_UNITES();
  VLD902_ETATBD = BASE_FERMEE;
  for (int j = 1; j <= VLD_NB_CONNEXIONS; ++j) VLD904_CONACT[j] = 0;
  VLD_SE_ACCES = ACCES_AUCUN;
  VLD_SE_ECHEC = false;
  VLD_SE_BLOC_TENTE = false;
  VLD_RAPPORT_AUTO = false;
  VLD_EMPREINTE_ACTIVE = false;
  ContexteErreur& c = VLD_CONTEXTE;
  c = ContexteErreur{};
  MOUVEMENT_CAR(nullptr, 0, VLD_LG_NOM, c.clef.data());
  MOUVEMENT_CAR(nullptr, 0, VLD_LG_NOM, c.cle1.data());
  MOUVEMENT_CAR(nullptr, 0, VLD_LG_NOM, c.cle2.data());
}

std::int32_t VLD_EXT_CODE_ERREUR() {
  VLD_VERIFIER_FIL("VLD_EXT_CODE_ERREUR");
  return VLD_CODE_LOCAL;
}

void VLD_APPEL_ERREUR_ACCES(bool rapport_automatique) {
  VLD_VERIFIER_FIL("VLD_APPEL_ERREUR_ACCES");
  VLD_RAPPORT_AUTO = rapport_automatique;
}

// ---- report and texts ------------------------------------------------------------------------------

void VLD_ERREUR_ACCES(int primitive, int code) {
  VLD_ERREUR_ACCES(primitive, code, [](std::string_view l) { TEXTE_MOD::ECRIRE_CONSOLE(l); });
}

void VLD_ERREUR_ACCES(int primitive, int code, const VLD_ECRIVAIN& ecrire) {
  VLD_VERIFIER_FIL("VLD_ERREUR_ACCES");
  const ContexteErreur& c = VLD_CONTEXTE;
  ecrire("  ERREUR DANS V.E.L.D., PRIMITIVE ===> " + VK_NOM_19(primitive) + "   CODE LOCAL ===> " +
         VK_ENTIER(code));
  const std::pair<const char*, std::int32_t> entiers[] = {
      {" - NUMERO DE BASE             : ", c.base},
      {" - UNITE LOGIQUE D'INDEX      : ", c.unite_index},
      {" - UNITE LOGIQUE DE DONNEES   : ", c.unite_data},
      {" - NUMERO DE CONNEXION        : ", c.connexion},
      {" - LONGUEUR DE CLEF           : ", c.lg_clef},
      {" - NUMERO DE SOUS-ENTITE      : ", c.s_entite},
      {" - CODE ACCES EN TRANSFERT    : ", c.code_acces},
      {" - LONGUEUR DE SEGMENT        : ", c.lg_segment},
      {" - TYPE DU SAUT EN LECTURE    : ", c.type_saut},
      {" - LONGUEUR DE CLE1           : ", c.lg_cle1},
      {" - LONGUEUR DE CLE2           : ", c.lg_cle2},
      {" - LONGUEUR DE LISTE          : ", c.lg_liste},
      {" - NUMERO DE SOUS-ENTITE 1    : ", c.s_entite_1},
      {" - NUMERO DE SOUS-ENTITE 2    : ", c.s_entite_2},
      {" - CODE RELATION EN RECHERCHE : ", c.code_relation},
  };
  for (const auto& [libelle, v] : entiers) ecrire(std::string(" ") + libelle + VK_ENTIER(v));
  const std::pair<const char*, const Nom*> textes[] = {
      {" - CLEF : ", &c.clef}, {" - CLE1 : ", &c.cle1}, {" - CLE2 : ", &c.cle2}};
  for (const auto& [libelle, nom] : textes)
    ecrire(std::string(" ") + libelle + std::string(nom->data(), VLD_LG_NOM));
}

std::string VLD_TEXTE_ERREUR(int primitive, int code) {
  const char* t = VK_TEXTE(primitive, code);
  return t ? t : "";
}

std::string VLD_TEXTE_DERNIERE_ERREUR() {
  if (VLD_CODE_LOCAL == 0) return "";
  std::string s = VK_NOM_19(VLD_PRIMITIVE_ERREUR);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  s = "V.E.L.D. " + s + " code " + std::to_string(VLD_CODE_LOCAL);
  const std::string t = VLD_TEXTE_ERREUR(VLD_PRIMITIVE_ERREUR, VLD_CODE_LOCAL);
  if (!t.empty()) s += " : " + t;
  switch (VLD_CAUSE) {
    case CAUSE_BASE_PLEINE:
      s += " (base pleine : " + std::to_string(VLD902_NBKEYS) +
           " blocs ; augmenter la taille de la base dans qor.par)";
      break;
    case CAUSE_DICO_PLEIN:
      s += " (dictionnaire plein : " + std::to_string(VLD902_NB_ENTREE_DICO) + " entites)";
      break;
    case CAUSE_CLE_EXISTANTE: s += " (bloc deja existant en ecriture nouvelle)"; break;
    case CAUSE_CLE_ABSENTE: s += " (bloc inexistant)"; break;
    case CAUSE_ENTREE_SORTIE:
      s += VLD_ERRNO != 0 ? std::string(" (erreur systeme : ") + std::strerror(VLD_ERRNO) + ")"
                          : std::string(" (enregistrement hors du fichier de donnees)");
      break;
    default: break;
  }
  return s;
}

// ---- statistics ---------------------------------------------------------------------------------------

void VLDEDT(std::int32_t& nb_cles, std::int32_t& nb_actives, std::int32_t& nb_effacees,
            std::int32_t& nb_dico, std::int32_t& nb_dico_actives, std::int32_t& nb_dico_effacees) {
  VLD_VERIFIER_FIL("VLDEDT");
  // Base 1 is the only base: the base number of the context always names it.
  nb_cles = VLD902_NBKEYS;
  nb_actives = VLD902_NB_ENREGIST_DATA_ACTIF;
  nb_effacees = VLD902_NB_ENREGIST_DATA_EFFACE;
  nb_dico = VLD902_NB_ENTREE_DICO;
  nb_dico_actives = VLD902_NB_ENTREE_ACTIVE_DICO;
  nb_dico_effacees = VLD902_NB_ENTREE_EFFACEE_DICO;
}

void VLD_ECRIRE_STATISTIQUES(const VLD_ECRIVAIN& ecrire) {
  std::int32_t v[6];
  VLDEDT(v[0], v[1], v[2], v[3], v[4], v[5]);
  ecrire(" nb total cles  , nb activees, nb effacees" + VK_ENTIER(v[0]) + VK_ENTIER(v[1]) +
         VK_ENTIER(v[2]));
  ecrire(" nb entrees dico, nb activees, nb effacees" + VK_ENTIER(v[3]) + VK_ENTIER(v[4]) +
         VK_ENTIER(v[5]));
}
