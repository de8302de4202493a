// GKSPRED2_MOD: the workstation description enquiries and the bitmap fonts.
//
// The public GKS enquiries of the workstation description table: what a
// workstation type is (category, class, display size), what it can draw
// (line, marker, text, fill, pattern and colour facilities), its predefined
// bundles, the available workstation types, generalised drawing primitives,
// table sizes and input devices; and the setting and enquiry of a colour on
// an open workstation. Every enquiry sets procedure -1000 (its errors are only
// recorded), needs GKS open (error 8), loads the type's driver into a slot
// (Parts of GKSPRED_MOD: a slot already holding it, else the enquiry slot),
// and returns the current error in its error output; the other outputs are
// written only on success. The enquiries marked "output" check that the
// category is 0 or 2 (error 39).
//
// Bitmap fonts ("PIX" files, read through GKSESF_MOD): bytes 1-6 the codes 80,
// 73, 88 as 2-byte integers; 7-8 the height (rows of every character); 9-12
// two header values; 13-1036 the byte address of each character's bitmap
// (4 bytes, 0 or less: no such character); 1037-1548 the widths in pixels
// (2 bytes); each bitmap (W+7) div 8 2-byte values per row, height rows, a
// value's low byte holding 8 pixels. The loader fills the pattern bitmaps of
// the fill areas.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace GKSPRED2_MOD {

// ---- enquiries on a workstation type -------------------------------------------
void GKS_QL_CATEGORIE_POSTE(int type, int& erreur, int& categorie);
void GKS_QL_CLASSE_POSTE(int type, int& erreur, int& classe);
// Units 0 (metres), size in metres and in raster units; a driver whose first
// miscellaneous integer is negative is asked first (function code -5).
void GKS_QL_TAILLE_AFFICHAGE(int type, int& erreur, int& unites, float& largeur, float& hauteur,
                             int& largeur_trame, int& hauteur_trame);
// Output: the nine outputs of the line facilities.
void GKS_QL_POSSIBILITE_LIGNE(int type, int n, int& erreur, int& nb_types, int& type_n, int& nb_epaisseurs,
                              float& nominale, float& minimum, float& maximum, int& nb_groupages);
void GKS_QL_POSSIBILITE_MARQUE(int type, int n, int& erreur, int& nb_types, int& type_n, int& nb_tailles,
                               float& nominale, float& minimum, float& maximum, int& nb_groupages);
void GKS_QL_POSSIBILITE_TEXTE(int type, int n, int& erreur, int& nb_paires, int& police, int& precision,
                              int& nb_hauteurs, float& hauteur_min, float& hauteur_max, int& nb_facteurs,
                              float& facteur_min, float& facteur_max, int& nb_groupages);
void GKS_QL_POSSIBILITE_POLYGONE(int type, int n, int m, int& erreur, int& nb_styles, int& style_n,
                                 int& nb_hachures, int& hachure_m, int& nb_groupages);
void GKS_QL_POSSIBILITE_MOTIF(int type, int& erreur, int& nb_motifs);
void GKS_QL_POSSIBILITE_COULEUR(int type, int& erreur, int& nb_couleurs, int& couleur, int& nb_predefinies);
// Predefined bundles 1..5 (errors 60/62, 66/68, 72/74, 80/82 for an index
// below 1 or above 5; patterns: 85 below 1, 89 otherwise).
void GKS_QL_PREDEFINITION_LIGNE(int type, int index, int& erreur, int& type_ligne, float& facteur, int& couleur);
void GKS_QL_PREDEFINITION_MARQUE(int type, int index, int& erreur, int& type_marque, float& facteur, int& couleur);
void GKS_QL_PREDEFINITION_TEXTE(int type, int index, int& erreur, int& police, int& precision, float& expansion,
                                float& espacement, int& couleur);
void GKS_QL_PREDEFINITION_POLYGONE(int type, int index, int& erreur, int& style, int& index_style, int& couleur);
void GKS_QL_PREDEFINITION_MOTIF(int type, int index, int& erreur);
void GKS_QL_PREDEFINITION_COULEUR(int type, int index, int& erreur, float& r, float& v, float& b);
// The number of drivers listed and the type of the n-th one (n = 0: the
// number only; errors 2002, -10, -12, -22).
void GKS_QL_LISTE_PILOTE(int n, int& erreur, int& nombre, int& type_n);
void GKS_QL_LISTE_GDP(int type, int n, int& erreur, int& nombre, int& id);
// No generalised drawing primitive exists: error 102.
void GKS_QL_GDP(int type, int id, int& erreur);
void GKS_QL_TAILLES_TABLES_GROUPAGE(int type, int& erreur, int& lignes, int& marques, int& textes,
                                    int& polygones, int& motifs, int& couleurs);
// The number of logical input devices of each of the six classes (error 38
// for a type without input).
void GKS_QL_APPAREILS_ENTREE(int type, int& erreur, std::array<int, 6>& nombres);

// ---- colours of an open workstation ------------------------------------------------
void GKS_QL_LISTE_COULEUR(int id, int n, int& erreur, int& nombre, int& index);
// Procedure 48: errors 7, 20, 25, 33, 35, 93 (index), 96 (component).
void GKS_FX_REPRESENTATION_COULEUR(int id, int ci, float r, float v, float b);
// genre 0 as set, 1 as realised (else error 2000).
void GKS_QL_REPRESENTATION_COULEUR(int id, int ci, int genre, int& erreur, float& r, float& v, float& b);

// ---- bitmap fonts --------------------------------------------------------------------
// Finds a font file (bare name in the working directory, beside the parameter
// file, as named, then in FICAPP's or the driver's directory) and opens it on
// the unit through the buffered files, or only tests it (unit 0). fente > 0
// success, -1 not found, 0 no free file.
void GKSX_PRED_P_OUVRIR_SOUS_FIC_POLICE(int unite, std::string_view NOMFIC, std::string_view FICAPP, int& statut,
                                        int& fente);
// Loads characters premier..dernier: widths into LARGBM (from premier on),
// the height, and the rows into BMPOL (DX values per row, DY rows per
// character). erreur: unchanged on success, -104 font not found, 302 not a
// bitmap font.
void GKSX_PRED_P_CHARGE_POL_PIX(int unite, std::string_view NOMFIC, std::string_view FICAPP, int premier, int dernier,
                                int DX, int DY, int& entete2, int& entete3, std::span<std::int16_t> LARGBM,
                                std::int16_t& hauteur, std::span<std::int16_t> BMPOL, int& erreur);

}  // namespace GKSPRED2_MOD
