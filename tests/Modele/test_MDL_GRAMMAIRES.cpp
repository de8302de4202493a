// The grammar tables of the model commands: their sizes as transcribed, and
// a word in the shipped dictionary for every keyword code they use.
#include "MODELE_ESSAI.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"

namespace {

using namespace MDL_GRAMMAIRES_MOD;

TEST(Grammaires, SizesAndKeywords) {
  essai_modele::charger_dictionnaire();
  struct Cas {
    const char* nom;
    Grammaire& g;
    int sequences, codes;
  } cas[] = {
      {"noeuds", GRAM_NOEUD(), 5, 89},        {"barres", GRAM_BARRE(), 5, 53},
      {"generation", GRAM_GENERATION(), 9, 178}, {"excentrements", GRAM_EXCENTREMENT(), 9, 205},
      {"beta", GRAM_BETA(), 5, 49},           {"articulations", GRAM_ARTICULATION(), 7, 135},
      {"sections", GRAM_SECTIONS_ETUDE(), 9, 161}, {"appuis", GRAM_APPUI(), 20, 525},
      {"activation", GRAM_ACTIVATION(), 8, 151}, {"caracteristiques", GRAM_CARA_MECA(), 53, 1906},
      {"lister", GRAM_LISTER(), 7, 308},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.g.nb_sequences(), c.sequences);
    EXPECT_EQ(int(c.g.original().size()), c.codes);
    EXPECT_EQ(c.g.pt_seqs().front(), 1);
    EXPECT_EQ(c.g.pt_seqs().back(), c.codes + 1);
    std::vector<std::int32_t> codes(400);
    int nb = 0;
    DEC_GRAMMAIRE_MOD::DEC_CODES_MOTS_GRAMMAIRE(c.g.original(), codes, nb);
    ASSERT_LE(nb, int(codes.size()));
    for (int k = 0; k < nb; ++k)
      EXPECT_FALSE(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(codes[size_t(k)]).empty()) << "code " << codes[size_t(k)];
  }
  // the pressure flags of the foundation thresholds have slots of their own
  const auto t = GRAM_CARA_MECA().original();
  EXPECT_EQ(t[1580 - 1 + 5], ICLE_PRESSION_POSITIVE);
  EXPECT_EQ(t[1580 - 1 + 11], ICLE_PRESSION_NEGATIVE);
}

}  // namespace
