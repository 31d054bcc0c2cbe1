-- What sample.sql needs and each database spells its own way: days around today, and a PNG logo.
CREATE TEMPORARY TABLE sample_values AS
SELECT date_trunc('month', localtimestamp)                      AS first_day,
       date_trunc('day', localtimestamp)                        AS today,
       date_trunc('month', localtimestamp) + interval '1 month' AS next_month,
       date_trunc('month', localtimestamp) - interval '20 days' AS recently,
       date_trunc('month', localtimestamp) - interval '2 years' AS long_ago,
       decode('89504e470d0a1a0a0000000d49484452000000a00000006402030000007cd8d31c0000000c504c5445ffffffffcf6a1f4e794f9d69b5b01610000001814944415458c3edd7bb6dc330108061854280808daa2cc125ec115244fb781495065d688478240e4080a11e145f77a78be02ad075827e10f7816ad434e79cb34e7fe5759f7dcf3cb0e71df9e6c32fe8c547f1fceec36f2854f58af092ec50df78a1d0438506d9ec50ea3b2f545abf38d4ba60236ae1c3e1a5a1f4e19d73d7de526890afa70e1b140db0618bae2ef1ca0ca1917318d94f2c9c2d51d31a66d8592c5cba8d8d86620d83e6e298a1734f0abdb15be70c69091a76d839674974605f9c73a425687c076b8ab09d4243a157361e6e9645d34da165849305d6c46e66cf1da4114938fc216c97d050e899dd2da1252d9366b1409a225c3b60c9b4f36c34145938b421343b6117424ba13d3b586a4d66d19a1d6e5da5c9bb470c0d65d1630c2d19fec4d0516822442da546619652835a0a8d3818a6965c23714bae212cb946e12be64b6a66485a528da02ca946529654a38e8563195a045d5aa266c71235825e312e29b9e18e256ad48e65d3ec5982461c0b1f506800f40885f6fc67fa07f30b4b475673e7edf94c0000000049454e44ae426082', 'hex') AS logo;
