-- Invented data. Run sample_sqlite.sql or sample_postgresql.sql first, in the same connection.
-- The amounts are dated today, so both the form's own dates and the whole month find them.

INSERT INTO gn_empre SELECT 1, 'Industrias Cumbre Alta S.A.S.', '900100200-1', 57, logo FROM sample_values;
INSERT INTO gn_empre VALUES (2, 'Comercializadora Río Manso Ltda.', '900300400-5', 57, NULL),
                            (332, 'Servicios Temporales La Brújula S.A.', '900500600-9', 57, NULL);

INSERT INTO nm_parco SELECT cod_empr, 701, 702, 703, 704 FROM gn_empre;
INSERT INTO nm_param (cod_empr, emp_mefa, pat_mefa, emp_pens, pat_pens, emp_fonp)
SELECT cod_empr, 4, 8.5, 4, 12, 1 FROM gn_empre;
INSERT INTO nm_passo SELECT cod_empr, 1, 4, 8.5, 4, 12 FROM gn_empre;
INSERT INTO nm_passo SELECT cod_empr, 2, 4, 8.5, 4, 22 FROM gn_empre;

INSERT INTO nm_entid
WITH entity (kind, code, name, nit) AS (VALUES
    ('EPS', 1, 'EPS Vida Serena', '800010001-1'), ('EPS', 2, 'Salud del Altiplano EPS', '800010002-2'),
    ('EPS', 3, 'EPS Colibrí', '800010003-3'), ('EPS', 4, 'Bienestar Guayacán EPS', '800010004-4'),
    ('AFP', 11, 'Pensiones Mañana Clara', '800020011-5'), ('AFP', 12, 'Fondo El Samán', '800020012-6'),
    ('AFP', 13, 'Ahorro Frailejón AFP', '800020013-7'),
    ('ARP', 21, 'Riesgos Escudo Laboral', '800030021-8'), ('ARP', 22, 'ARP Buen Amparo', '800030022-9'))
SELECT cod_empr, kind, code, 0, name, nit FROM gn_empre, entity;

-- 360 contracts. Every 15th has ended, and every 30th so long ago that only company 332 lists it.
CREATE TEMPORARY TABLE sample_contract AS
WITH RECURSIVE counter (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < 360)
SELECT n,
       CASE WHEN n <= 200 THEN 1 WHEN n <= 300 THEN 2 ELSE 332 END AS cod_empr,
       CASE WHEN n % 3 = 0 THEN 1010000000 ELSE 52000000 END + n * 77041 AS cod_empl,
       'C-' || (1000 + n) AS nro_cont,
       1750000 + (n * n * 37 % 83) * (n * 11 % 7) * 15000 AS salary,
       CASE WHEN n % 17 = 0 THEN 2 ELSE 1 END AS cod_gpro
FROM counter;

INSERT INTO bi_emple
WITH given (i, name) AS (VALUES
        (0, 'Ana María'), (1, 'Carlos'), (2, 'Lucía'), (3, 'Andrés'), (4, 'Paola'), (5, 'Julián'), (6, 'Marta'),
        (7, 'Óscar'), (8, 'Diana'), (9, 'Iván Darío'), (10, 'Sofía')),
     family (i, name) AS (VALUES
        (0, 'Gómez'), (1, 'Rojas'), (2, 'Muñoz'), (3, 'Pardo'), (4, 'Ríos'), (5, 'Castaño'), (6, 'Vélez'),
        (7, 'Ortiz'), (8, 'Peña'), (9, 'Salazar'), (10, 'Mejía'), (11, 'Duarte'), (12, 'Niño'))
SELECT cod_empr, cod_empl, given.name, father.name || ' ' || mother.name
FROM sample_contract, given, family father, family mother
WHERE given.i = n % 11 AND father.i = n % 13 AND mother.i = (n / 13 + n * 5) % 13;

INSERT INTO nm_contr
SELECT cod_empr, cod_empl, nro_cont,
       CASE WHEN n % 15 = 0 THEN 'I' ELSE 'A' END,
       CASE WHEN n % 30 = 0 THEN long_ago WHEN n % 15 = 0 THEN recently END,
       1 + n % 2, 10 + n % 5, 1 + n % 3, cod_gpro, salary, 'CG' || (100 + n % 12), 1 + n % 6, 'N',
       'TORVIX', first_day, 'A'
FROM sample_contract, sample_values;

-- Every 25th moves to another EPS next month, and so is still listed under EPS 1.
INSERT INTO nm_cuent
SELECT cod_empr, cod_empl, nro_cont, 'EPS', 1 + n % 4,
       CASE WHEN n % 25 = 0 THEN next_month ELSE long_ago END, CASE WHEN n % 25 = 0 THEN '00001' END, NULL
FROM sample_contract, sample_values;
INSERT INTO nm_cuent
SELECT cod_empr, cod_empl, nro_cont, 'AFP', 11 + n % 3, long_ago, NULL, NULL FROM sample_contract, sample_values;
INSERT INTO nm_cuent
SELECT cod_empr, cod_empl, nro_cont, 'ARP', 21 + n % 2, long_ago, NULL, NULL FROM sample_contract, sample_values;

-- All have a normal planilla, and some an additional one, a correction, or a difference, which takes
-- the normal base back and states a higher one.
INSERT INTO nm_autol
WITH planilla (kind, each_nth, share) AS (VALUES
        ('N', 1, 100), ('A', 9, 10), ('C', 14, 5), ('D', 8, -100), ('D', 8, 108)),
     assessed AS (
        SELECT sample_contract.*, kind, share, salary / 100 * share AS base
        FROM sample_contract, planilla WHERE n % each_nth = 0)
SELECT cod_empr, cod_empl, nro_cont, today, kind, 10 + n % 5,
       base, base * 4 / 100.0, base * 85 / 1000.0,
       CASE WHEN kind = 'N' AND n % 19 = 0 THEN 118500 ELSE 0 END,
       CASE WHEN kind = 'N' AND n % 23 = 0 THEN 93333.33 ELSE 0 END,
       CASE WHEN kind = 'N' AND n % 47 = 0 THEN 140000.5 ELSE 0 END,
       base, base * 4 / 100.0, base * 12 / 100.0,
       CASE WHEN cod_gpro = 2 THEN base / 10.0 ELSE 0 END,
       CASE WHEN salary >= 7000000 THEN base / 200.0 ELSE 0 END,
       CASE WHEN salary >= 7000000 THEN base / 200.0 ELSE 0 END,
       base, base * 0.00522, 0.522, 0
FROM assessed, sample_values;

INSERT INTO nm_caaut
SELECT a.cod_empr, 'EPS', c.cod_enti, a.fec_proc, sum(a.ige_valo), sum(a.ima_valo)
FROM nm_autol a JOIN nm_cuent c USING (cod_empr, cod_empl, nro_cont)
WHERE c.tip_enti = 'EPS'
GROUP BY a.cod_empr, c.cod_enti, a.fec_proc;

INSERT INTO nm_preno
WITH deduction (code, per_thousand, from_salary) AS (VALUES
        (701, 40, 0), (702, 40, 0), (703, 5, 7000000), (704, 5, 7000000))
SELECT cod_empr, cod_empl, nro_cont, code, today, salary / 1000 * per_thousand, salary
FROM sample_contract, deduction, sample_values
WHERE salary >= from_salary;
INSERT INTO nm_acumu SELECT * FROM nm_preno;
INSERT INTO nm_hacum SELECT * FROM nm_preno;

INSERT INTO gn_progr VALUES ('QBelvoro');
INSERT INTO gn_paise (cod_pais, nom_pais, abr_pais, ind_pais) VALUES (57, 'COLOMBIA', 'CO', 57);
INSERT INTO gn_divip VALUES (57, 5, 0, 0, 'ANTIOQUIA'), (57, 5, 1, 0, 'MEDELLÍN'), (57, 5, 1, 14, 'EL POBLADO');
