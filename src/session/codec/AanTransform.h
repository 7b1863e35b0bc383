#pragma once

/// The one-dimensional passes of the floating-point DCT by Arai, Agui and Nakajima, on eight values that are floats
/// or vectors of floats (one lane per row or column). Both leave the scale 8 × a(u) × a(v) of the two-dimensional
/// transform to the quantisation tables, which carry it.
///
/// The plain and the vector kernels run these very lines, so their results agree to the bit: keep every operation
/// and its order, and let no compiler contract them (the codec is built with -ffp-contract=off).
namespace jpeg {

template <typename V>
[[gnu::always_inline]] inline void forwardTransform(V (&d)[8])
{
    const V tmp0 = d[0] + d[7];
    const V tmp7 = d[0] - d[7];
    const V tmp1 = d[1] + d[6];
    const V tmp6 = d[1] - d[6];
    const V tmp2 = d[2] + d[5];
    const V tmp5 = d[2] - d[5];
    const V tmp3 = d[3] + d[4];
    const V tmp4 = d[3] - d[4];

    const V tmp10 = tmp0 + tmp3;
    const V tmp13 = tmp0 - tmp3;
    const V tmp11 = tmp1 + tmp2;
    const V tmp12 = tmp1 - tmp2;
    d[0] = tmp10 + tmp11;
    d[4] = tmp10 - tmp11;
    const V z1 = (tmp12 + tmp13) * 0.707106781f;
    d[2] = tmp13 + z1;
    d[6] = tmp13 - z1;

    const V odd10 = tmp4 + tmp5;
    const V odd11 = tmp5 + tmp6;
    const V odd12 = tmp6 + tmp7;
    const V z5 = (odd10 - odd12) * 0.382683433f;
    const V z2 = odd10 * 0.541196100f + z5;
    const V z4 = odd12 * 1.306562965f + z5;
    const V z3 = odd11 * 0.707106781f;
    const V z11 = tmp7 + z3;
    const V z13 = tmp7 - z3;
    d[5] = z13 + z2;
    d[3] = z13 - z2;
    d[1] = z11 + z4;
    d[7] = z11 - z4;
}

template <typename V>
[[gnu::always_inline]] inline void inverseTransform(V (&d)[8])
{
    const V tmp10 = d[0] + d[4];
    const V tmp11 = d[0] - d[4];
    const V tmp13 = d[2] + d[6];
    const V tmp12 = (d[2] - d[6]) * 1.414213562f - tmp13;
    const V even0 = tmp10 + tmp13;
    const V even3 = tmp10 - tmp13;
    const V even1 = tmp11 + tmp12;
    const V even2 = tmp11 - tmp12;

    const V z13 = d[5] + d[3];
    const V z10 = d[5] - d[3];
    const V z11 = d[1] + d[7];
    const V z12 = d[1] - d[7];
    const V odd7 = z11 + z13;
    const V odd11 = (z11 - z13) * 1.414213562f;
    const V z5 = (z10 + z12) * 1.847759065f;
    const V odd10 = z12 * 1.082392200f - z5;
    const V odd12 = z10 * -2.613125930f + z5;
    const V odd6 = odd12 - odd7;
    const V odd5 = odd11 - odd6;
    const V odd4 = odd10 + odd5;

    d[0] = even0 + odd7;
    d[7] = even0 - odd7;
    d[1] = even1 + odd6;
    d[6] = even1 - odd6;
    d[2] = even2 + odd5;
    d[5] = even2 - odd5;
    d[4] = even3 + odd4;
    d[3] = even3 - odd4;
}

} // namespace jpeg
