#pragma once

// The identity of this module's application server, in its DCOM and its .NET variant.

namespace torvix::server_identity {

inline constexpr char16_t kGuid[] = u"{6F3B1C52-9A47-4E0D-B8C1-2D75E4A90F36}";
inline constexpr char16_t kName[] = u"QBelvoro.QBelvoroDmr";
inline constexpr char16_t kGuidNet[] = u"{C84E27D9-51B0-4A63-9F2E-7B0A6D13C5E8}";
inline constexpr char16_t kNameNet[] = u"QBelvoroBD.QBelvoro";
inline constexpr char16_t kPublicKeyToken[] = u"5d9e03a7c41b68f2";

}  // namespace torvix::server_identity
